/*
 * Wraps the system's list view, toolbar, status bar and image list. `ListView` keeps `items_` in
 * step with the rows, so one index serves for both, and `Toolbar` ties its buttons to `tools_` by
 * command number. Notifications come in through `notified`, which hands the handlers to `post`
 * instead of calling them itself.
 */
#include "platform/ui/common_controls.h"

#include "platform/ui/drawing.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace ui {
namespace {

using platform::toWide;

constexpr int kImageSize = 16;
// Left to themselves, these controls move to an edge of the parent and choose their own size.
constexpr DWORD kStaysInItsBox = CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;

}  // namespace

ListView::ListView(Window& window, const Box& box, const Font& font)
    : Control{window,
              {WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
               WS_EX_CLIENTEDGE},
              "",
              box,
              font},
      width_{box.width} {
    // A mask of 0 means that all the extended styles are set as given.
    send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
}

void ListView::addColumn(const std::string& header, int width) {
    std::wstring wide = toWide(header);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = wide.data();
    column.cx = pixels(width);
    sendData(LVM_INSERTCOLUMNW, 0, &column);
    // A themed header over a single column looks like one more item.
    SetWindowTheme(reinterpret_cast<HWND>(send(LVM_GETHEADER)), L" ", L" ");
}

std::optional<std::size_t> ListView::selectedIndex() const {
    // The search starts before the first row, and -1 comes back when nothing is selected.
    const LRESULT index = send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    return index < 0 ? std::nullopt : std::optional{static_cast<std::size_t>(index)};
}

void ListView::add(const Item& item) {
    std::wstring wide = toWide(item.text);
    LVITEMW row{};
    row.mask = LVIF_TEXT;
    row.iItem = static_cast<int>(items_.size());
    row.pszText = wide.data();
    // The row must land at the index that the item is about to get in `items_`; otherwise later
    // lookups would hit the wrong item.
    platform::required(sendData(LVM_INSERTITEMW, 0, &row) == row.iItem, "LVM_INSERTITEM");
    items_.push_back(item);
}

// `index` must be that of an existing item, since `erase` does not check it.
void ListView::remove(std::size_t index) {
    send(LVM_DELETEITEM, index);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ListView::clear() {
    send(LVM_DELETEALLITEMS);
    items_.clear();
}

void ListView::notified(unsigned code, unsigned /*item*/) {
    // This also comes for a double click on the empty area below the rows, so the handler may find
    // no selection.
    if (code == NM_DBLCLK) {
        post(onDblClick);
    }
}

ImageList::ImageList(std::initializer_list<const char*> icons)
    : images_{platform::required(ImageList_Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK, 0, 1),
                                 "ImageList_Create")} {
    for (const char* const icon : icons) {
        // The image list copies the icon, so the temporary may be destroyed at once.
        ImageList_AddIcon(images_.get(), loadIcon(icon, kImageSize).get());
    }
}

Toolbar::Toolbar(Window& window, const Box& box, Size buttonSize, const ImageList& images,
                 std::vector<Tool> tools)
    : Control{window, {TOOLBARCLASSNAMEW, WS_TABSTOP | TBSTYLE_FLAT | kStaysInItsBox}, "", box},
      tools_{std::move(tools)} {
    // The toolbar must know the size of the structure before any button is added.
    send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    sendData(TB_SETIMAGELIST, 0, images.images_.get());
    // The usual padding would make a button larger than asked.
    send(TB_SETPADDING, 0, MAKELPARAM(2, 2));
    // Takes away the highlight that would otherwise stay on a button after the focus has left.
    // Assigning another `onLostFocus` replaces this one.
    onLostFocus = [this] { send(TB_SETHOTITEM, static_cast<WPARAM>(-1)); };

    int command = 0;
    for (const Tool& tool : tools_) {
        // No separator stands before the first button: three tools give five entries.
        if (command > 0) {
            TBBUTTON separator{};
            separator.fsStyle = BTNS_SEP;
            sendData(TB_ADDBUTTONSW, 1, &separator);
        }
        const std::wstring caption = toWide(tool.caption);
        TBBUTTON button{};
        // Tools number their pictures from 1, the system from 0.
        button.iBitmap = tool.image - 1;
        button.idCommand = ++command;
        button.fsState = TBSTATE_ENABLED;
        button.iString = reinterpret_cast<INT_PTR>(caption.c_str());
        sendData(TB_ADDBUTTONSW, 1, &button);
    }
    send(TB_SETBUTTONSIZE, 0, MAKELPARAM(pixels(buttonSize.width), pixels(buttonSize.height)));
}

void Toolbar::notified(unsigned code, unsigned item) {
    // Commands were numbered from 1 in the constructor, so item 2 is `tools_[1]`.
    if (code == BN_CLICKED && item >= 1 && item <= tools_.size()) {
        post([this, item] { onButtonClick(tools_[item - 1].key); });
    }
}

StatusBar::StatusBar(Window& window, const Box& box, std::initializer_list<int> panelWidths)
    : Control{window, {STATUSCLASSNAMEW, kStaysInItsBox}, "", box} {
    std::vector<int> rightEdges;
    int right = 0;
    for (const int width : panelWidths) {
        // The system wants right edges, not widths: panels of 100 and 50 give 100, 150 and -1,
        // where -1 reaches to the end of the bar. Converting the running sum keeps rounding errors
        // from adding up.
        right += width;
        rightEdges.push_back(pixels(right));
    }
    rightEdges.push_back(-1);
    sendData(SB_SETPARTS, rightEdges.size(), rightEdges.data());
}

void StatusBar::setPanelText(unsigned panel, const std::string& text) {
    sendData(SB_SETTEXTW, panel - 1, toWide(text).c_str());
}

}  // namespace ui
