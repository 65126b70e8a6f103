/*
 * Builds the basic controls, mostly by choosing a system class and its styles for `Control`.
 * Pictures and frame backgrounds are painted into the window's backdrop during construction, so
 * the order of construction decides what covers what. Notifications come in through `notified`:
 * buttons, check boxes and combo boxes hand their work to `post`, while a text box calls its
 * handler directly. `Label` and `ComboBox` also remember what they last showed or announced, to
 * repaint enough and to report a choice once.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <utility>

#include "platform/ui/drawing.h"

#include <commctrl.h>

namespace ui {
namespace {

using platform::toWide;

// A combo box is created as high as it may become with its list dropped down.
constexpr int kDroppedListHeight = 3000;

Owned<HBRUSH__> createBrush(Colour colour) {
    return Owned<HBRUSH__>{platform::required(CreateSolidBrush(toColorRef(colour)), "CreateSolidBrush")};
}

// Only left alignment has a style without wrapping, so `wraps` has no say in the style of centred
// and right-aligned labels.
DWORD styleOf(const LabelDesign& design) {
    switch (design.align) {
    case Align::Centre:
        return SS_CENTER;
    case Align::Right:
        return SS_RIGHT;
    case Align::Left:
        break;
    }
    return design.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

DWORD styleOf(TextBox::Mode mode) {
    switch (mode) {
    case TextBox::Mode::Password:
        return ES_PASSWORD;
    case TextBox::Mode::ReadOnlyLines:
        return ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL;
    case TextBox::Mode::SingleLine:
        break;
    }
    return 0;
}

}  // namespace

// No child window is created; the picture becomes part of the backdrop. The application's store of
// decoded pictures is passed along for the drawing.
Picture::Picture(Window& window, const char* resource, const Box& box) {
    drawPicture(window.backdrop_.get(), resource, pixels(box), window.application().pictures_);
}

Frame::Frame(Window& window, const Box& box, Colour background)
    : Control{window, {WC_BUTTONW, BS_GROUPBOX}, "", box}, box_{box} {
    const RECT area = pixels(box);
    // The group box draws just its border, so the colour inside has to come from the backdrop.
    FillRect(window.backdrop_.get(), &area, createBrush(background).get());
}

HorizontalLine::HorizontalLine(Window& window, int fromX, int toX, int y)
    : Control{window, {WC_STATICW, SS_GRAYRECT}, "", {fromX, y, toX - fromX, 15}} {}

Label::Label(Window& window, const std::string& text, const Box& box, const LabelDesign& design)
    : Control{window, {WC_STATICW, styleOf(design) | SS_NOPREFIX}, text, box, design.font},
      box_{box},
      design_{design} {
    fitTo(text);
}

void Label::setText(const std::string& text) {
    // Past the control, which would at once paint the new text over the old.
    DefWindowProcW(handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(toWide(text).c_str()));
    fitTo(text);
}

HBRUSH Label::prepareColours(HDC target) const {
    HBRUSH background = Control::prepareColours(target);
    if (design_.colour) {
        SetTextColor(target, toColorRef(*design_.colour));
    }
    return background;
}

// Treats the designed box as the least size and enlarges the label if the text needs more. A
// right-aligned label keeps its right edge: with a box from 50 to 150 and a text 130 wide, it
// starts at 20.
void Label::fitTo(const std::string& text) {
    const RECT least = pixels(box_);
    RECT needed{0, 0, least.right - least.left, 0};
    const Owned<HDC__> measure{CreateCompatibleDC(nullptr)};
    // A new device context holds the system font, and measuring with that would give the wrong
    // size.
    SelectObject(measure.get(), font());
    // DT_CALCRECT draws nothing. With wrapping, the given width is kept and the height grows; on a
    // single line, the width grows.
    DrawTextW(measure.get(), toWide(text).c_str(), -1, &needed,
              DT_CALCRECT | DT_NOPREFIX | (design_.wraps ? DT_WORDBREAK : DT_SINGLELINE));

    const LONG width = std::max(needed.right, least.right - least.left);
    const LONG height = std::max(needed.bottom, least.bottom - least.top);
    const LONG left = design_.align == Align::Right ? least.right - width : least.left;
    // The move itself neither redraws nor copies pixels; the invalidation at the end causes the
    // one repaint.
    SetWindowPos(handle(), nullptr, left, least.top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_NOSENDCHANGING);

    // The label paints no background of its own, so the window must wipe out every text that it has shown.
    widest_ = std::max(widest_, width);
    // If a left-aligned text shrinks from 200 to 80 pixels, the full 200 are invalidated, so the
    // tail of the longer text goes too.
    const RECT shown{left, least.top, left + widest_, least.top + height};
    InvalidateRect(GetParent(handle()), &shown, TRUE);
}

TextBox::TextBox(Window& window, const std::string& text, const Box& box, Mode mode)
    : Control{window, {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL | styleOf(mode), WS_EX_CLIENTEDGE}, "", box},
      mode_{mode} {
    if (mode == Mode::Password) {
        // Fixes the mark, since ES_PASSWORD alone may show a bullet, depending on the version of
        // the common controls.
        send(EM_SETPASSWORDCHAR, L'*');
    }
    // The text goes in after the mask is set. No caller can have assigned `onChange` yet, so the
    // initial text is not reported as a change.
    SetWindowTextW(handle(), toWide(text).c_str());
}

void TextBox::setFocus() {
    Control::setFocus();
    // Selecting everything lets typing replace the old entry, which has no use in a text that
    // cannot be edited.
    if (mode_ != Mode::ReadOnlyLines) {
        send(EM_SETSEL, 0, -1);
    }
}

// A read-only text box asks for its colours as static text does. The transparent answer of
// `Control` would let the backdrop show through, so this one is opaque. The brush belongs to the
// system and must not be deleted.
HBRUSH TextBox::prepareColours(HDC target) const {
    SetTextColor(target, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(target, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

void TextBox::notified(unsigned code, unsigned /*item*/) {
    // The handler runs inside the notification, before the control has finished with the change.
    if (code == EN_CHANGE && onChange) {
        onChange();
    }
}

ComboBox::ComboBox(Window& window, const Box& box)
    : Control{window,
              {WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
              "",
              {box.left, box.top, box.width, box.height + kDroppedListHeight}} {}

void ComboBox::add(const std::string& entry) {
    sendData(CB_ADDSTRING, 0, toWide(entry).c_str());
}

void ComboBox::clear() {
    send(CB_RESETCONTENT);
    // Forgets the last index, so that choosing entry 0 of a refilled list is announced even if
    // entry 0 was chosen before.
    announced_ = CB_ERR;
}

int ComboBox::count() const {
    return static_cast<int>(send(CB_GETCOUNT));
}

// CB_SETCURSEL sends no notification, so the change is announced here, and `onClick` runs before
// this returns. An index of -1 clears the selection without calling it.
void ComboBox::select(int index) {
    send(CB_SETCURSEL, static_cast<WPARAM>(index));
    announceSelection();
}

void ComboBox::notified(unsigned code, unsigned /*item*/) {
    // Leaving an open list with Tab takes the entry under the mouse, and only CBN_CLOSEUP tells of that.
    if (code == CBN_SELCHANGE || code == CBN_CLOSEUP) {
        post([this] { announceSelection(); });
    }
}

bool ComboBox::isDroppedDown() const {
    return send(CB_GETDROPPEDSTATE) != 0;
}

// One choice from the list can bring both CBN_SELCHANGE and CBN_CLOSEUP, and so two calls. The
// first stores the index and the second finds it unchanged, so `onClick` runs once. Storing before
// the call also keeps a handler that selects the same entry again from re-entering itself.
void ComboBox::announceSelection() {
    const LRESULT selected = send(CB_GETCURSEL);
    if (std::exchange(announced_, selected) != selected && selected != CB_ERR && onClick) {
        onClick();
    }
}

Button::Button(Window& window, const std::string& caption, const Box& box, const Font& font)
    : Control{window, {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON}, caption, box, font} {}

void Button::setEnabled(bool enabled) {
    EnableWindow(handle(), enabled);
}

void Button::notified(unsigned code, unsigned /*item*/) {
    // BN_CLICKED can also be sent by code, which a disabled state does not prevent.
    if (code == BN_CLICKED && IsWindowEnabled(handle())) {
        post(onClick);
    }
}

void Button::markAsDefault(bool isDefault) {
    // The final TRUE redraws the button at once.
    send(BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

CheckBox::CheckBox(Window& window, const std::string& caption, const Box& box, Colour background)
    : Control{window, {WC_BUTTONW, WS_TABSTOP | BS_AUTOCHECKBOX}, caption, box},
      background_{createBrush(background)} {}

bool CheckBox::checked() const {
    return send(BM_GETCHECK) == BST_CHECKED;
}

// The system paints with the brush after this has returned, so it is a member that lives as long
// as the check box.
HBRUSH CheckBox::prepareColours(HDC target) const {
    Control::prepareColours(target);
    return background_.get();
}

void CheckBox::notified(unsigned code, unsigned /*item*/) {
    if (code == BN_CLICKED) {
        post(onClick);
    }
}

}  // namespace ui
