// Every picture the generator makes, with where it goes, from the programs'
// own lists of asset names.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace art {

struct PictureJob {
    QString path;  // relative to the output folder
    int width;
    int height;
    bool jpeg;  // else a 24-bit BMP
    std::function<QImage()> paint;
};

// The pictures staged in the suite folder.
std::vector<PictureJob> SuitePictureJobs();

// The pictures built into the programs (named as the resources are).
std::vector<PictureJob> EmbeddedPictureJobs();

}  // namespace art
