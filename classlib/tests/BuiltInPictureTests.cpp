#include <gtest/gtest.h>

#include "ExtCtrls.h"
#include "Graphics.h"

namespace {

// The layer's own tests link no pictures library.
TEST(BuiltInPictures, AnAbsentPictureIsReportedWithoutLoading) {
    EXPECT_FALSE(cl::HasBuiltInPicture("HintFace"));
    EXPECT_FALSE(cl::HasBuiltInPicture(""));
    cl::TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromResource("HintFace"), cl::EInvalidGraphic);
}

}  // namespace
