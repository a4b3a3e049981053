/*
 * Implements the string list and the standard controls as class-library controls, each bound to a
 * Qt widget made through MakeWidget: captioned labels, a single-line edit, a memo, buttons, group
 * boxes, radio groups, panels, scroll boxes and tool bars. Painted controls draw their captions
 * with DrawCaption and size themselves with CaptionExtent. The edit sends every key, composed
 * character, paste and drop through the program's OnKeyDown and OnKeyPress handlers and then its
 * own command table, and it lets Qt handle a key only to move the caret. TStrings reports each
 * change through OnChange, which the memo and the radio group use to rebuild what they show.
 * Clicks reach the program through Dispatch.
 */
#include "StdCtrls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "Host.h"
#include "Keys.h"
#include "QtBridge.h"
#include "Widgets.h"

namespace cl {

// ---- TStrings ---------------------------------------------------------------

void TStrings::Add(const String& line) {
    items_.push_back(line);
    // Every change calls Changed, even one that alters nothing such as clearing an empty list, so
    // a listener always rebuilds.
    Changed();
}
void TStrings::AddStrings(const std::vector<String>& lines) {
    items_.insert(items_.end(), lines.begin(), lines.end());
    Changed();
}
void TStrings::Clear() {
    items_.clear();
    Changed();
}
void TStrings::Delete(int index) {
    items_.erase(items_.begin() + index);
    Changed();
}
void TStrings::Set(int index, const String& line) {
    // at throws std::out_of_range for a bad index, and then Changed does not run.
    items_.at(static_cast<size_t>(index)) = line;
    Changed();
}
String TStrings::Text() const {
    String text;
    // Every line ends in CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n", and an empty
    // list gives an empty string.
    for (const String& line : items_) text += line + "\r\n";
    return text;
}
void TStrings::Changed() {
    if (OnChange) OnChange();
}

// ---- captions ---------------------------------------------------------------

namespace {

// taLeftJustify and any other value left-align.
int QtAlignment(TAlignment alignment) {
    switch (alignment) {
        case taRightJustify: return Qt::AlignRight;
        case taCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// The size a caption needs: one line per line break, or wrapped at width.
QSize CaptionSize(const TFont& font, const String& caption, bool wordWrap, int width) {
    QFontMetrics metrics(qt::ToQFont(font));
    const QString text = qt::MapFontText(font, caption).replace('\r', '\n');
    const int flags = wordWrap ? Qt::TextWordWrap : 0;
    // Without word wrap the box is 100000 pixels wide, so nothing wraps. With word wrap the width
    // is at least 1, so a control of zero width still measures one character per line.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, wordWrap ? std::max(width, 1) : 100000, 100000),
                                              flags | Qt::AlignLeft | Qt::AlignTop, text);
    // An empty caption still measures one line high.
    const int height = std::max(bounds.height(), metrics.height());
    // A wrapped caption keeps the width it was given, and only its height follows the text; an
    // unwrapped one takes the width of its longest line.
    return {wordWrap ? width : bounds.width(), height};
}

}  // namespace

static void DrawCaption(QPainter& painter, const QRect& rect, const TFont& font, const String& caption,
                        TAlignment alignment, bool wordWrap, bool endEllipsis) {
    painter.setFont(qt::ToQFont(font));
    painter.setPen(qt::ToQColor(font.Color()));
    QString text = qt::MapFontText(font, caption);
    // CR LF is replaced first, so that the pair gives one break and not two; a lone CR left over
    // becomes a break afterwards.
    text.replace("\r\n", "\n").replace('\r', '\n');
    int flags = QtAlignment(alignment) | Qt::AlignTop;
    if (wordWrap) flags |= Qt::TextWordWrap;
    // Eliding works on a single line, so text that wraps or holds a break is drawn whole and
    // clipped by the rectangle.
    if (endEllipsis && !wordWrap && !text.contains('\n'))
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, flags, text);
}

// ---- labels and static texts ---------------------------------------------

void CaptionExtent(const TFont& font, const String& caption, bool wordWrap, int width, int& outWidth, int& outHeight) {
    const QSize size = CaptionSize(font, caption, wordWrap, width);
    outWidth = size.width();
    outHeight = size.height();
}

static void FillBackground(QPainter& painter, int width, int height, TColor color) {
    painter.fillRect(QRect(0, 0, width, height), qt::ToQColor(color));
}

template <class Base>
TCaptionControl<Base>::TCaptionControl(TWinControl* parent, int width, int height) : Base(parent) {
    // The bounds are set before the widget exists, and AdjustSize then replaces them with the
    // caption's size if AutoSize is on.
    this->SetBounds(0, 0, width, height);
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& p) { PaintOn(p); });
    AdjustSize();
}

// A centred caption is centred in the part of the control that its parent
// shows, so that a control wider than the parent's client area keeps both
// ends of its caption in sight.
static QRect CaptionRect(const TControl& control, TAlignment alignment) {
    // Worked example: a control at Left -20 that is 200 wide, in a parent whose client area is 150
    // wide, shows x 20 to 170, and a centred caption is centred there.
    const QRect whole(0, 0, control.Width(), control.Height());
    if (alignment != taCenter || !control.Parent()) return whole;
    const TWinControl& parent = *control.Parent();
    const QRect shown =
        whole.intersected(QRect(-control.Left(), -control.Top(), parent.ClientWidth(), parent.ClientHeight()));
    // A control lying wholly outside its parent's client area falls back to its whole rectangle.
    return shown.isEmpty() ? whole : QRect(shown.left(), 0, shown.width(), control.Height());
}

template <class Base>
void TCaptionControl<Base>::PaintOn(detail::Painter& target) {
    QPainter& painter = target.qt;
    // A transparent caption paints only its text and leaves whatever lies beneath showing.
    if (!transparent_) FillBackground(painter, this->Width(), this->Height(), this->ShownColor());
    DrawCaption(painter, CaptionRect(*this, alignment_), this->Font(), caption_, alignment_, wordWrap_, endEllipsis_);
}

template <class Base>
void TCaptionControl<Base>::SetCaption(const String& caption) {
    // An unchanged caption returns early, with no resize and no repaint.
    if (caption == caption_) return;
    caption_ = caption;
    AdjustSize();
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

template <class Base>
void TCaptionControl<Base>::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    AdjustSize();
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetTransparent(bool transparent) {
    transparent_ = transparent;
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::SetEndEllipsis(bool endEllipsis) {
    endEllipsis_ = endEllipsis;
    this->Invalidate();
}

template <class Base>
void TCaptionControl<Base>::FontChanged() {
    Base::FontChanged();
    AdjustSize();
}

template <class Base>
void TCaptionControl<Base>::AdjustSize() {
    // AutoSize has no effect on an aligned control, which keeps the bounds its alignment gives it.
    if (!autoSize_ || this->Align() != alNone) return;
    int width = 0, height = 0;
    // The current width is passed as the wrapping width, so a word-wrapped control keeps its width
    // and only its height follows the text.
    CaptionExtent(this->Font(), caption_, wordWrap_, this->Width(), width, height);
    this->SetBounds(this->Left(), this->Top(), width, height);
}

// The template's members are defined in this file, so both bases are instantiated here for other
// files to link against.
template class TCaptionControl<TGraphicControl>;
template class TCaptionControl<TWinControl>;

// ---- TEdit ------------------------------------------------------------------

namespace {

// The character the edit takes for a character typed, composed or pasted,
// 0 for none: a control or format character is none, and a printable one
// that the code page lacks becomes "?", as in every text the layer reads.
char EditCharacter(char32_t codePoint) {
    // Control and format characters give 0, so they are neither typed nor turned into "?".
    if (!QChar::isPrint(codePoint)) return 0;
    // One code point yields exactly one byte, and a character the code page lacks comes back as
    // "?".
    return qt::FromQt(QString::fromUcs4(&codePoint, 1))[0];
}

// The character a key press sends as the platform's keyboard does, 0 for
// none: printable ones, Backspace 8, Enter 13, Escape 27 and a letter with
// Ctrl 1 to 26. Delete, Tab and the caret keys send none, whatever text Qt
// gives them (X11 gives Delete the text "\x7f").
char CharacterFromQt(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return '\r';
        case Qt::Key_Backspace: return '\b';
        case Qt::Key_Escape: return 27;
        default: break;
    }
    // Alt with any key other than Return, Backspace or Escape sends nothing. Those three are
    // checked first, so Ctrl+Enter still sends 13.
    if (e->modifiers() & Qt::AltModifier) return 0;
    if (e->modifiers() & Qt::ControlModifier) {
        const bool letter = e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z;
        // Ctrl+C gives 1 + ('C' - 'A') = 3. Ctrl with a key that is not a letter, such as Ctrl+1,
        // sends nothing.
        return letter ? static_cast<char>(1 + e->key() - Qt::Key_A) : 0;
    }
    const QList<uint> text = e->text().toUcs4();
    // Only the first code point of the key's text counts.
    return text.isEmpty() ? 0 : EditCharacter(text.first());
}

// What the edit does with a key once the program's handlers have let it
// through, as the platform's edit does it.
enum class EditCommand { None, Type, Backspace, DeleteNext, Enter, SelectAll, Copy, Cut, Paste, Undo, MoveCaret };

EditCommand CommandOfCharacter(char character) {
    switch (character) {
        case '\b': return EditCommand::Backspace;
        case '\r': return EditCommand::Enter;
        case 1: return EditCommand::SelectAll;  // Ctrl+A
        case 3: return EditCommand::Copy;       // Ctrl+C
        case 22: return EditCommand::Paste;     // Ctrl+V
        case 24: return EditCommand::Cut;       // Ctrl+X
        case 26: return EditCommand::Undo;      // Ctrl+Z
        // char may be signed, so the cast keeps code-page bytes from 128 up counting as typed
        // characters. Other control characters, Escape (27) among them, do nothing.
        default: return static_cast<unsigned char>(character) < 32 ? EditCommand::None : EditCommand::Type;
    }
}

// A key that sends no character. Qt's own key handling is used for the
// caret keys only, so that nothing else changes the text unseen.
EditCommand CommandOfKey(uint16_t key, TShiftState shift) {
    switch (key) {
        // Shift+Delete cuts, as it does in the platform's edit.
        case VK_DELETE: return shift & ssShift ? EditCommand::Cut : EditCommand::DeleteNext;
        case VK_INSERT:
            if (shift & ssShift) return EditCommand::Paste;
            return shift & ssCtrl ? EditCommand::Copy : EditCommand::None;  // no overwriting mode
        case VK_HOME:
        case VK_END:
        case VK_LEFT:
        // Only these four keys are handed back to Qt, which also extends the selection when Shift
        // is held.
        case VK_RIGHT: return EditCommand::MoveCaret;
        default: return EditCommand::None;
    }
}

// How many more characters the length limit lets in (the selection is replaced).
int Room(const QLineEdit& line, int maxLength) {
    // A MaxLength of 0 means no limit; SetMaxLength turns negative values into 0.
    if (maxLength <= 0) return INT_MAX;
    // The selection is about to be replaced, so it does not count against the limit. With a limit
    // of 10, text of 8 and 3 selected, the room is 10 - (8 - 3) = 5.
    return std::max(0, maxLength - static_cast<int>(line.text().size() - line.selectedText().size()));
}

bool EndsALine(char32_t codePoint) {
    // The ends of a line are CR, LF, NEL and the Unicode line and paragraph separators.
    return codePoint == '\r' || codePoint == '\n' || codePoint == 0x85 || codePoint == 0x2028 || codePoint == 0x2029;
}

// What a pasted text enters as: the characters typing could have entered,
// up to its first line break.
String PastedCharacters(const QString& text) {
    String characters;
    for (char32_t codePoint : text.toUcs4()) {
        // Everything after the first break is dropped, so "ab\ncd" enters "ab".
        if (EndsALine(codePoint)) break;
        // Characters that typing could not enter are left out, not replaced.
        if (const char character = EditCharacter(codePoint)) characters.push_back(character);
    }
    return characters;
}

// The one paste of the edit, whichever way the text came (the keys, the
// middle button, a drop): as far as the length limit lets it in, one change.
void PasteInto(QLineEdit& line, int maxLength, const QString& text) {
    if (line.isReadOnly()) return;
    String characters = PastedCharacters(text);
    // The text is cut to the room left, so with room for 2, "hello" enters "he".
    characters.resize(std::min(characters.size(), static_cast<size_t>(Room(line, maxLength))));
    if (!characters.empty()) line.insert(qt::ToQt(characters));
}

void Perform(TEdit& edit, EditCommand command, char character) {
    auto* line = static_cast<QLineEdit*>(qt::WidgetOf(&edit));
    switch (command) {
        // Enter, Select All and Copy work even in a read-only edit. Enter goes to the form, and a
        // form with no parent does nothing.
        case EditCommand::Enter:
            if (TForm* form = edit.ParentForm()) form->EnterPressed();
            return;
        case EditCommand::SelectAll: line->selectAll(); return;
        case EditCommand::Copy: line->copy(); return;
        default: break;
    }
    if (line->isReadOnly()) return;
    switch (command) {
        case EditCommand::Type:
            // A character typed at the length limit is dropped without a sound.
            if (Room(*line, edit.MaxLength()) > 0) line->insert(qt::ToQt(String(1, character)));
            return;
        case EditCommand::Backspace: line->backspace(); return;
        case EditCommand::DeleteNext: line->del(); return;
        case EditCommand::Cut: line->cut(); return;
        // Paste takes the text of the clipboard and applies the same filtering and limit as a
        // middle-button paste or a drop.
        case EditCommand::Paste: PasteInto(*line, edit.MaxLength(), QGuiApplication::clipboard()->text()); return;
        case EditCommand::Undo: line->undo(); return;
        default: return;
    }
}

class EditWidget : public qt::Bound<QLineEdit> {
public:
    explicit EditWidget(TEdit* edit) : Bound<QLineEdit>(edit), edit_(edit) {
        forwardMouse = true;
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const uint16_t vk = qt::VirtualKeyFromQt(e->key());
        const TShiftState shift = qt::ShiftFromQt(e->modifiers(), Qt::NoButton);
        // The handlers and the edit's own commands act on the key first. Qt's key handling runs
        // only when the command was a caret move.
        if (edit_->KeyDownFromQt(vk, shift, CharacterFromQt(e))) QLineEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        // Key releases never reach Qt's edit, only the program's OnKeyUp.
        edit_->KeyUpFromQt(qt::VirtualKeyFromQt(e->key()), qt::ShiftFromQt(e->modifiers(), Qt::NoButton));
    }
    // A character an input method composes (a dead key and a letter, say)
    // arrives as its commit, not as a key: it is typed like a key's
    // character, through OnKeyPress and the length limit.
    void inputMethodEvent(QInputMethodEvent* e) override {
        const QList<uint> committed = e->commitString().toUcs4();
        // The commit string is taken off before Qt sees the event, so Qt shows the text being
        // composed but inserts nothing itself.
        QInputMethodEvent composing(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&composing);
        const QPointer<QLineEdit> alive(this);
        for (char32_t codePoint : committed)
            if (const char c = EditCharacter(codePoint); c != 0 && alive) edit_->KeyDownFromQt(0, 0, c);
    }
    // The middle button pastes the desktop's selection where it was pressed
    // (Qt's press has put the caret there), through the edit's own paste.
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Buttons other than the middle one keep Qt's behaviour, with the release forwarded as
        // usual.
        if (e->button() != Qt::MiddleButton) {
            Bound::mouseReleaseEvent(e);
            return;
        }
        const QPointer<QLineEdit> alive(this);
        forwardMouse = false;  // Qt's own release would paste past the edit's rules
        Bound::mouseReleaseEvent(e);
        // Something run during the release may destroy the widget, and then nothing more is
        // touched.
        if (!alive) return;
        // Forwarding is turned back on before the paste, so that later releases reach the control
        // again.
        forwardMouse = true;
        Paste(QString::fromStdString(TheHost().DesktopSelection()));
    }
    // A text dropped from another program lands where it is dropped (a drag
    // over the edit has moved the caret there); a read-only edit refuses it
    // while it is dragged over.
    void dropEvent(QDropEvent* e) override {
        // A drop onto a read-only edit, or one carrying no text, is ignored, and the source sees
        // the drop as refused.
        if (isReadOnly() || !e->mimeData()->hasText()) {
            e->ignore();
            return;
        }
        e->acceptProposedAction();
        // The caret goes to the character under the drop point before the paste, so the text lands
        // where it was dropped.
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        QDragLeaveEvent dragEnded;
        QLineEdit::dragLeaveEvent(&dragEnded);  // hides the caret the drag showed, as Qt's drop does
        Paste(e->mimeData()->text());
    }
    void focusInEvent(QFocusEvent* e) override {
        // Focus from any cause makes this edit the form's active control before Qt handles the
        // focus.
        if (TForm* form = edit_->ParentForm()) form->SetActiveControl(edit_);
        QLineEdit::focusInEvent(e);
        const bool byKeyboard = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                                e->reason() == Qt::ShortcutFocusReason;
        // A mouse click does not select all, so the caret stays where the click put it.
        if (byKeyboard && edit_->AutoSelect) selectAll();
    }

private:
    void Paste(const QString& text) {
        // Pastes from the middle button and from drops run inside Dispatch, as the key commands
        // do.
        Dispatch([&] { PasteInto(*this, edit_->MaxLength(), text); });
    }
    TEdit* edit_;
};

}  // namespace

TEdit::TEdit(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 121, 21);
    // The colour is set before the widget exists.
    SetColor(clWindow);
    auto* widget = qt::MakeWidget<EditWidget>(this, this);
    // textChanged fires for SetText as well as for typing, so OnChange also follows changes the
    // program makes.
    QObject::connect(widget, &QLineEdit::textChanged, [this] { Fire(OnChange, this); });
}

// Characters outside the code page read back as "?".
String TEdit::Text() const { return qt::FromQt(static_cast<QLineEdit*>(qt::WidgetOf(this))->text()); }

void TEdit::SetText(const String& text) { static_cast<QLineEdit*>(qt::WidgetOf(this))->setText(qt::ToQt(text)); }

void TEdit::SetMaxLength(int maxLength) { maxLength_ = std::max(0, maxLength); }

bool TEdit::ReadOnly() const { return static_cast<QLineEdit*>(qt::WidgetOf(this))->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { static_cast<QLineEdit*>(qt::WidgetOf(this))->setReadOnly(readOnly); }
void TEdit::SelectAll() { static_cast<QLineEdit*>(qt::WidgetOf(this))->selectAll(); }
int TEdit::SelStart() const { return static_cast<QLineEdit*>(qt::WidgetOf(this))->cursorPosition(); }
void TEdit::SetSelStart(int position) {
    auto* line = static_cast<QLineEdit*>(qt::WidgetOf(this));
    // Deselecting first means that only the caret is placed; no selection survives.
    line->deselect();
    line->setCursorPosition(position);
}

void TEdit::FormShown() {
    if (AutoSelect) SelectAll();
}

void TEdit::SetFocus() {
    TWinControl::SetFocus();
    if (AutoSelect) SelectAll();
}

void TEdit::SetVisible(bool visible) {
    if (visible && !paramsApplied_) {
        // Window styles are asked for once, before the first showing.
        paramsApplied_ = true;
        TCreateParams params;
        CreateParams(params);
        // The window styles are read once, before the first showing, so later changes to
        // CreateParams are not seen. Only ES_RIGHT is used, and it right-aligns the text.
        if (params.Style & ES_RIGHT) static_cast<QLineEdit*>(qt::WidgetOf(this))->setAlignment(Qt::AlignRight);
    }
    TWinControl::SetVisible(visible);
}

bool TEdit::KeyDownFromQt(uint16_t key, TShiftState shift, char character) {
    EditCommand command = EditCommand::None;
    Dispatch([&] {
        // A key of 0 comes from input-method commits, which skip OnKeyDown.
        if (OnKeyDown && key != 0) OnKeyDown(this, key, shift);
        if (character != 0) {
            if (OnKeyPress) OnKeyPress(this, character);
            // The command is chosen after OnKeyPress has run, from the character as it then
            // stands. Ctrl+V reaches OnKeyDown as its key, then OnKeyPress as 22, then becomes
            // Paste.
            command = CommandOfCharacter(character);
        } else if (key != 0) {
            // A key with no character, such as Delete, takes its command from CommandOfKey.
            command = CommandOfKey(key, shift);
        }
        Perform(*this, command, character);
    });
    // Only a caret move returns true, and only then does the widget pass the key on to Qt.
    return command == EditCommand::MoveCaret;
}

void TEdit::KeyUpFromQt(uint16_t key, TShiftState shift) {
    // Key releases go through Dispatch only when OnKeyUp is set.
    if (OnKeyUp) Dispatch([&] { OnKeyUp(this, key, shift); });
}

// ---- TMemo ------------------------------------------------------------------

TMemo::TMemo(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    auto* widget = qt::MakeWidget<qt::Bound<QPlainTextEdit>>(this, this);
    widget->forwardMouse = true;
    // Lines do not wrap unless SetWordWrap turns wrapping on.
    widget->setLineWrapMode(QPlainTextEdit::NoWrap);
    widget->setTabChangesFocus(true);  // Tab leaves a memo, as it leaves a form's other controls
    // Any change to the lines rewrites the whole text of the widget.
    lines_.OnChange = [this] { ShowLines(); };
    // Every change to the content, typed or set, refits the scroll bars.
    QObject::connect(widget->document(), &QTextDocument::contentsChanged, widget, [this] { FitScrollBars(); });
    // The colour is applied again here because SetColor ran before the widget existed.
    ColorChanged();
}

namespace {

// Whether every line shows whole in the memo without scroll bars.
bool LinesFit(const QPlainTextEdit& edit, int width, int height) {
    const QFontMetricsF metrics(edit.font());
    const QTextDocument& document = *edit.document();
    const qreal margins = 2 * document.documentMargin(), frames = 2 * edit.frameWidth();
    const qreal cursor = 1;
    qreal widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        widest = std::max(widest, metrics.horizontalAdvance(block.text()));
    // Worked example: with a frame of 1 and a document margin of 4, a memo 100 pixels wide fits
    // lines up to 100 - 2 - 8 - 1 = 89 pixels, the last pixel being room for the caret.
    return widest + margins + cursor <= width - frames &&
           document.blockCount() * metrics.lineSpacing() + margins <= height - frames;
}

}  // namespace

// Qt's scroll bars "as needed" each take room that the other then misses,
// so that lines that fit the whole memo still got both. Unwrapped lines
// that fit show without any; the rest keep them as needed.
void TMemo::FitScrollBars() {
    auto* edit = static_cast<QPlainTextEdit*>(qt::WidgetOf(this));
    // This can run before the widget exists, through a geometry or font change during
    // construction.
    if (!edit) return;
    // A wrapped memo always keeps Qt's "as needed" policy.
    const bool fit = edit->lineWrapMode() == QPlainTextEdit::NoWrap && LinesFit(*edit, Width(), Height());
    const Qt::ScrollBarPolicy policy = fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    edit->setHorizontalScrollBarPolicy(policy);
    edit->setVerticalScrollBarPolicy(policy);
}

void TMemo::FontChanged() {
    TWinControl::FontChanged();
    FitScrollBars();
}

void TMemo::ApplyGeometry() {
    TWinControl::ApplyGeometry();
    FitScrollBars();
}

void TMemo::ShowLines() {
    auto* edit = static_cast<QPlainTextEdit*>(qt::WidgetOf(this));
    QStringList lines;
    for (int i = 0; i < lines_.Count(); ++i) lines << qt::ToQt(lines_[i]);
    // The lines are joined with LF and no trailing break, so an empty list gives an empty
    // document.
    edit->setPlainText(lines.join('\n'));
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(static_cast<Qt::Alignment>(QtAlignment(alignment_)));
    // setPlainText replaces the document, so the alignment is applied anew each time, over every
    // block of the new text.
    cursor.mergeBlockFormat(format);
}

void TMemo::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    static_cast<QPlainTextEdit*>(qt::WidgetOf(this))->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wordWrap) {
    static_cast<QPlainTextEdit*>(qt::WidgetOf(this))
        ->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    FitScrollBars();
}

void TMemo::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    ShowLines();
}

void TMemo::ColorChanged() {
    if (!qt::WidgetOf(this)) return;  // the constructor sets the colour before the widget exists
    QPalette palette = qt::WidgetOf(this)->palette();
    palette.setColor(QPalette::Base, qt::ToQColor(ShownColor()));
    // Setting the disabled Base as well keeps a disabled memo's background in the control's colour
    // instead of the style's grey.
    palette.setColor(QPalette::Disabled, QPalette::Base, qt::ToQColor(ShownColor()));
    // Disabled text is drawn in the font's colour, not the style's dimmed one.
    palette.setColor(QPalette::Disabled, QPalette::Text, qt::ToQColor(Font().Color()));
    qt::WidgetOf(this)->setPalette(palette);
}

// ---- buttons ------------------------------------------------------------------

namespace {

void ApplyTextColour(QWidget* widget, const TFont& font) {
    QPalette palette = widget->palette();
    // Only the button-text colour changes; the rest of the palette stays the style's.
    palette.setColor(QPalette::ButtonText, qt::ToQColor(font.Color()));
    widget->setPalette(palette);
}

QIcon IconOf(const TBitmap& glyph) {
    // An empty glyph gives no icon, so the button shows only its caption.
    if (glyph.Empty()) return QIcon();
    // Glyphs leave out the colour of their bottom-left pixel.
    const QImage& image = qt::ImageOf(glyph);
    return QIcon(QPixmap::fromImage(qt::WithoutColour(image, image.pixel(0, image.height() - 1))));
}

}  // namespace

namespace {

// Enter presses the focused button; the form's default button is pressed
// only while no button has the focus.
class ButtonWidget : public qt::Bound<QPushButton> {
public:
    explicit ButtonWidget(TButton* button) : Bound<QPushButton>(button) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Enter without modifiers clicks the focused button itself; with a modifier the key goes
        // to QPushButton as usual.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

}  // namespace

TButton::TButton(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 75, 25);
    auto* widget = qt::MakeWidget<ButtonWidget>(this, this);
    widget->forwardMouse = true;
    // With auto-default off, focusing a button does not make Qt treat it as the default one.
    widget->setAutoDefault(false);
    // The click reaches Click through Dispatch, which also sets the form's modal result.
    QObject::connect(widget, &QPushButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

void TButton::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(qt::WidgetOf(this))->setText(qt::ToQt(caption));
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    static_cast<QPushButton*>(qt::WidgetOf(this))->setDefault(isDefault);
    // The form gets a callback that clicks this button through Dispatch. A button with no parent
    // form is registered nowhere.
    if (TForm* form = ParentForm(); form && isDefault)
        form->RegisterDefaultButton(this, [this] { Dispatch([this] { Click(); }); });
}

void TButton::Click() {
    // The modal result is handed to the form before TWinControl::Click runs the program's OnClick.
    if (ModalResult != mrNone)
        if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
    TWinControl::Click();
}

void TButton::FontChanged() {
    TWinControl::FontChanged();
    ApplyTextColour(qt::WidgetOf(this), Font());
}

TBitBtn::TBitBtn(TWinControl* parent) : TButton(parent) {}

// The icon is rebuilt from the glyph, with the bottom-left pixel's colour left out.
void TBitBtn::GlyphChanged() { static_cast<QPushButton*>(qt::WidgetOf(this))->setIcon(IconOf(glyph_)); }

TSpeedButton::TSpeedButton(TWinControl* parent) : TGraphicControl(parent) {
    SetBounds(0, 0, 23, 22);
    auto* widget = qt::MakeWidget<qt::Bound<QToolButton>>(this, this);
    widget->forwardMouse = true;
    // With no focus policy, clicking a speed button leaves the focus where it was.
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(widget, &QToolButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

void TSpeedButton::SetCaption(const String& caption) {
    caption_ = caption;
    auto* button = static_cast<QToolButton*>(qt::WidgetOf(this));
    // A speed button shows "&" as typed.
    QString text = qt::MapFontText(Font(), caption);
    // Doubling "&" stops Qt from treating it as a mnemonic marker.
    button->setText(text.replace("&", "&&"));
    // A missing glyph gives text only, a glyph with no caption gives the icon only, and both give
    // text beside the icon.
    button->setToolButtonStyle(glyph_.Empty()    ? Qt::ToolButtonTextOnly
                               : caption.empty() ? Qt::ToolButtonIconOnly
                                                 : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::GlyphChanged() {
    auto* button = static_cast<QToolButton*>(qt::WidgetOf(this));
    button->setIcon(IconOf(glyph_));
    // The icon is shown at the glyph's own size, not scaled to Qt's default.
    if (!glyph_.Empty()) button->setIconSize(QSize(glyph_.Width(), glyph_.Height()));
    // The caption is set again so that the button style follows the glyph now present or absent.
    SetCaption(caption_);
}

void TSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    // A flat button draws its frame only while the mouse is over it.
    static_cast<QToolButton*>(qt::WidgetOf(this))->setAutoRaise(flat);
}

void TSpeedButton::FontChanged() {
    TGraphicControl::FontChanged();
    ApplyTextColour(qt::WidgetOf(this), Font());
    // MapFontText depends on the font, so the caption is mapped again.
    SetCaption(caption_);
}

// ---- group boxes and radio buttons ----------------------------------------

TGroupBox::TGroupBox(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 105);
    qt::MakeWidget<qt::Bound<QGroupBox>>(this, this);
    // A group box is never reached with Tab.
    TabStop = false;
}

void TGroupBox::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(qt::WidgetOf(this))->setTitle(qt::ToQt(caption));
}

void TGroupBox::FontChanged() { TWinControl::FontChanged(); }

TRadioButton::TRadioButton(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 113, 17);
    auto* widget = qt::MakeWidget<qt::Bound<QRadioButton>>(this, this);
    widget->forwardMouse = true;
    // Qt's clicked signal reaches the control's Click through Dispatch.
    QObject::connect(widget, &QRadioButton::clicked, [this] { Dispatch([this] { Click(); }); });
}

void TRadioButton::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QRadioButton*>(qt::WidgetOf(this))->setText(qt::ToQt(caption));
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton*>(qt::WidgetOf(this))->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
    auto* button = static_cast<QRadioButton*>(qt::WidgetOf(this));
    // Unchecking the checked button of an exclusive group needs the group off.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
    // Auto-exclusivity was off while this button was set, so the other radio buttons with the same
    // parent are unchecked here one by one.
    if (checked && Parent())
        for (TControl* sibling : Parent()->Controls())
            if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this) {
                auto* w = static_cast<QRadioButton*>(qt::WidgetOf(other));
                w->setAutoExclusive(false);
                w->setChecked(false);
                w->setAutoExclusive(true);
            }
}

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 105);
    qt::MakeWidget<qt::Bound<QGroupBox>>(this, this);
    // Every change to the items rebuilds all the buttons.
    items_.OnChange = [this] { RebuildButtons(); };
}

void TRadioGroup::SetCaption(const String& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(qt::WidgetOf(this))->setTitle(qt::ToQt(caption));
}

void TRadioGroup::RebuildButtons() {
    for (TRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (int i = 0; i < items_.Count(); ++i) {
        auto* button = new TRadioButton(this);
        button->SetCaption(items_[i]);
        button->OnClick = [this, i](TObject*) { ItemClicked(i); };
        buttons_.push_back(button);
    }
    // If the list has shrunk below the chosen index, the choice is dropped to -1.
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    SetItemIndex(itemIndex_);
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    if (buttons_.empty()) return;
    // The items share the height inside the frame evenly. The style draws the
    // caption above the frame line, so the items start below that line.
    const int captionHeight = QFontMetrics(qt::ToQFont(Font())).height();
    const int top = std::max(captionHeight, qt::WidgetOf(this)->contentsRect().top());
    // A group 105 high with a top of 16 and 3 items gets rows of (105 - 16 - 4) / 3 = 28 pixels.
    const int rowHeight = std::max(1, (Height() - top - 4) / static_cast<int>(buttons_.size()));
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->SetBounds(8, top + static_cast<int>(i) * rowHeight, std::max(0, Width() - 16), rowHeight);
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    ArrangeButtons();
}

void TRadioGroup::FontChanged() {
    TWinControl::FontChanged();
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    itemIndex_ = (index >= 0 && index < items_.Count()) ? index : -1;
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (static_cast<int>(i) != itemIndex_) buttons_[i]->SetChecked(false);
    if (itemIndex_ >= 0) buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(true);
}

TRadioButton* TRadioGroup::Button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)] : nullptr;
}

void TRadioGroup::ItemClicked(int index) {
    // Clicking the chosen item again fires nothing.
    if (index == itemIndex_) return;
    SetItemIndex(index);
    Click();
}

// ---- panels, scroll boxes, tool bars ---------------------------------------

TPanel::TPanel(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 41);
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& p) { PaintOn(p); });
    TabStop = false;
}

void TPanel::SetCaption(const String& caption) {
    caption_ = caption;
    Invalidate();
}

void TPanel::SetBevels(TBevelCut inner, TBevelCut outer) {
    inner_ = inner;
    outer_ = outer;
    Invalidate();
}

void TPanel::PaintOn(detail::Painter& target) {
    QPainter& painter = target.qt;
    // The whole panel is filled first, so the bevels and caption are drawn over its colour.
    painter.fillRect(0, 0, Width(), Height(), qt::ToQColor(ShownColor()));
    // The bevel colours are fixed and do not follow the panel's colour.
    const QColor light(255, 255, 255), dark(160, 160, 160);
    auto bevel = [&](TBevelCut cut, int inset) {
        if (cut == bvNone) return;
        const QColor topLeft = cut == bvRaised ? light : dark;
        const QColor bottomRight = cut == bvRaised ? dark : light;
        // r and b are the right and bottom edges of the bevel at this inset, inside the panel's
        // last pixel.
        const int r = Width() - 1 - inset, b = Height() - 1 - inset;
        painter.setPen(topLeft);
        painter.drawLine(inset, inset, r, inset);
        painter.drawLine(inset, inset, inset, b);
        painter.setPen(bottomRight);
        painter.drawLine(r, inset, r, b);
        painter.drawLine(inset, b, r, b);
    };
    bevel(outer_, 0);
    // The inner bevel sits one pixel inside the outer one, or on the edge when there is no outer
    // bevel.
    bevel(inner_, outer_ == bvNone ? 0 : 1);
    if (!caption_.empty())
        DrawCaption(painter, QRect(0, (Height() - QFontMetrics(qt::ToQFont(Font())).height()) / 2, Width(), Height()),
                    Font(), caption_, taCenter, false, false);
}

// The panel paints its own background, so a colour change only needs a repaint.
void TPanel::ColorChanged() { Invalidate(); }

TScrollBox::TScrollBox(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 185, 41);
    auto* area = qt::MakeWidget<qt::Bound<QScrollArea>>(this, this);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto page = std::make_unique<QWidget>();
    // The page starts at 1 by 1 pixels until a child's geometry sizes it.
    page->resize(1, 1);
    detail::Access::SetClientWidget(this, page.get());
    // The page is released from the unique_ptr only after it is handed over, so no other object
    // owns it.
    area->setWidget(page.release());  // the area owns its page
    // The page is not resized to the area, so its size is set only by ChildGeometryChanged, and
    // the scroll bars appear once it outgrows the area.
    area->setWidgetResizable(false);
}

void TScrollBox::ChildGeometryChanged() {
    int right = 0, bottom = 0;
    for (TControl* c : Controls()) {
        // The page covers the furthest right and bottom edges of the children: a child at 10,10 of
        // size 100 by 20 gives a page of 110 by 30. Children placed at negative positions do not
        // push the page outwards.
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
    }
    qt::ClientWidgetOf(this)->resize(right, bottom);
}

int TScrollBox::VertScrollPosition() const {
    // The positions are the scroll bars' values, in pixels of the page.
    return static_cast<QScrollArea*>(qt::WidgetOf(this))->verticalScrollBar()->value();
}

void TScrollBox::SetVertScrollPosition(int position) {
    static_cast<QScrollArea*>(qt::WidgetOf(this))->verticalScrollBar()->setValue(position);
}

int TScrollBox::HorzScrollPosition() const {
    return static_cast<QScrollArea*>(qt::WidgetOf(this))->horizontalScrollBar()->value();
}

void TScrollBox::SetHorzScrollPosition(int position) {
    static_cast<QScrollArea*>(qt::WidgetOf(this))->horizontalScrollBar()->setValue(position);
}

TToolBar::TToolBar(TWinControl* parent) : TWinControl(parent) {
    SetBounds(0, 0, 150, 29);
    qt::MakeWidget<qt::PaintedWidget>(this, this, [this](detail::Painter& target) {
        QPainter& p = target.qt;
        p.fillRect(0, 0, Width(), Height(), qt::ToQColor(ShownColor()));
        // A grey line along the bottom edge separates the tool bar from what lies below it.
        p.setPen(QColor(160, 160, 160));
        p.drawLine(0, Height() - 1, Width(), Height() - 1);
    });
    TabStop = false;
    // A new tool bar aligns to the top of its parent.
    SetAlign(alTop);
}

void TToolBar::ArrangeButtons() {
    int x = 0;
    for (TControl* c : Controls()) {
        // Hidden controls are skipped and take no room.
        if (!c->Visible()) continue;
        // Visible controls keep their own size and are placed left to right from x 0 at y 2;
        // widths of 23 and 23 place them at x 0 and 23.
        c->SetBounds(x, 2, c->Width(), c->Height());
        x += c->Width();
    }
}

}  // namespace cl
