/*
 * Scrolls through pages, settles on one, and holds cells just for the pages in view. ReloadData()
 * measures the pages; MoveTo() then recycles cells that left the view and binds those that entered
 * it. A drag end or a jump sets a glide, which Coast() advances until it lands. A page's offset is
 * the scroll position at which it is centred, and `_restingIndex` is the page from which the next
 * drag is judged.
 */
#include "engine/ui/paged_list.h"

#include <cmath>

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<PagedList, PagedListCell> registered;

// A drag that falls short of the next page still turns to it when it is this fast, or has come this far.
constexpr float kFlickSpeed = 300;  // canvas units a second
constexpr float kFlickPages = 0.25f;

}  // namespace

void PagedList::Describe(Fields<PagedList>& fields) {
    fields.Base<ScrollView>().Add("spacing", &PagedList::_spacing).Add("snapSeconds", &PagedList::_snapSeconds);
}

void PagedList::OnCreate() {
    ScrollView::OnCreate();
    Transform().OnResized.Subscribe(this, &PagedList::FitContent);
    FitContent();
}

// Hidden in the middle of a drag, it comes back on the page that its owner knows of.
void PagedList::OnDisable() {
    // Read before the base class handles the disabling. The glide has no duration, so the next
    // Coast() lands at once, and it is no snap, so no event is raised.
    if (IsDragging() && !_pages.empty()) _glide = Glide{Offset(), _restingIndex, 0, false};
    ScrollView::OnDisable();
}

void PagedList::SetSource(Ref<IPagedListSource> source) {
    _source = source;
    ReloadData();
}

void PagedList::ReloadData() {
    if (!_source) return;
    // Cells must go to the waiting list before their pages are cleared.
    for (Page& page : _pages) Recycle(page);
    _pages.clear();
    for (int i = 0, count = _source->GetNumberOfCells(*this); i < count; ++i) {
        const float length = _source->GetCellViewSize(*this, i);
        // Distance between middles: lengths 100 and 200 with spacing 10 put the second page at
        // 160.
        const float offset = i == 0 ? 0 : _pages.back().offset + (_pages.back().length + length) / 2 + _spacing;
        _pages.push_back({offset, length});
    }
    _glide.reset();
    _restingIndex = 0;
    // The base version moves without binding; FitContent() binds once the content has its new
    // length.
    ScrollView::MoveTo(0);
    FitContent();
}

int PagedList::CurrentIndex() const {
    const auto distance = [offset = Offset()](const Page& page) { return std::abs(page.offset - offset); };
    // The nearest page, the earlier one on a tie, and 0 when there are none.
    return static_cast<int>(std::ranges::min_element(_pages, {}, distance) - _pages.begin());
}

void PagedList::JumpToDataIndex(int dataIndex, float seconds) {
    if (_pages.empty()) return;
    _restingIndex = std::clamp(dataIndex, 0, static_cast<int>(_pages.size()) - 1);
    _glide = Glide{Offset(), _restingIndex, seconds, false};
    // Without a duration it lands within this call.
    if (seconds <= 0) Coast();
}

bool PagedList::OnBeginDrag(const PointerEvent& event) {
    if (_pages.empty() || !ScrollView::OnBeginDrag(event)) return false;
    // A finger that catches a glide starts from the page it was heading for, so a flick turns on
    // from there.
    if (_glide) _restingIndex = _glide->page;
    _glide.reset();
    return true;
}

void PagedList::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    if (_pages.empty()) return;
    int page = CurrentIndex();
    // If the nearest page is already another one, the drag has turned far enough. Otherwise speed
    // decides first, then distance: on a page 400 long, a slow drag of 120 is 0.3 of a page and
    // turns to the next.
    if (page == _restingIndex) {
        const float pagesMoved = (Offset() - _pages[page].offset) / _pages[page].length;
        if (std::abs(Velocity()) > kFlickSpeed)
            page += Velocity() > 0 ? 1 : -1;
        else if (std::abs(pagesMoved) > kFlickPages)
            page += pagesMoved > 0 ? 1 : -1;
    }
    _glide = Glide{Offset(), std::clamp(page, 0, static_cast<int>(_pages.size()) - 1), _snapSeconds, true};
}

void PagedList::Coast() {
    if (!_glide) return;
    _glide->elapsed += Time::RealDelta();
    // A copy, as the glide is reset before the last move and the event; a listener may thus start
    // a new one.
    const Glide glide = *_glide;
    if (glide.elapsed < glide.seconds)
        return MoveTo(Lerp(glide.from, _pages[glide.page].offset, Eased(Ease::OutSine, glide.elapsed / glide.seconds)));
    _glide.reset();
    _restingIndex = glide.page;
    MoveTo(_pages[glide.page].offset);
    // Jumps raise no event, nor does a page left without a cell.
    if (glide.isSnap && _pages[glide.page].cell) OnSnapped.Raise(glide.page, *_pages[glide.page].cell);
}

void PagedList::MoveTo(float offset) {
    ScrollView::MoveTo(offset);
    // A page that only touches the edge is out of view.
    const auto inView = [&](const Page& page) {
        // With view and pages both 400 long, a neighbour 400 away fails against 399.
        return std::abs(page.offset - offset) < (ViewLength() + page.length) / 2 - 1;
    };
    // Recycling comes first, so the cells it frees can serve the pages bound next.
    for (Page& page : _pages)
        if (!inView(page)) Recycle(page);
    for (int i = 0; i < std::ssize(_pages); ++i)
        if (!_pages[i].cell && inView(_pages[i])) Bind(i);
}

// The content reaches half a view beyond the middle of the first and of the last page.
void PagedList::FitContent() {
    // Room for the offset of the last page, plus half a view at both ends.
    Content().SetLength(Axis(), ViewLength() + (_pages.empty() ? 0 : _pages.back().offset));
    for (int i = 0; i < std::ssize(_pages); ++i) PlaceCell(i);
    MoveTo(Offset());
}

void PagedList::PlaceCell(int index) {
    const Page& page = _pages[index];
    if (!page.cell) return;
    const int axis = static_cast<int>(Axis());
    const float fromStart = ViewLength() / 2 + page.offset;
    Rect slot = Content().LocalRect();
    // Horizontal pages count from the left edge, vertical ones down from the top.
    const float middle = Axis() == EDirection::Horizontal ? slot.min.x + fromStart : slot.max.y - fromStart;
    slot.min[axis] = middle - page.length / 2;
    slot.max[axis] = middle + page.length / 2;
    page.cell->Transform().SetSlot(slot);
}

void PagedList::Bind(int index) {
    // Without a source the page stays empty.
    if (!_source) return;
    PagedListCell& cell = _source->GetCellView(*this, index);
    cell._dataIndex = index;
    _pages[index].cell = cell;
    PlaceCell(index);
}

void PagedList::Recycle(Page& page) {
    if (!page.cell) return;
    page.cell->Object().SetActive(false);
    // Emptying the page's reference is what lets MoveTo() bind it again later.
    _waiting.push_back(std::exchange(page.cell, nullptr));
}

PagedListCell& PagedList::TakeCell(const Template& source) {
    // Passes over empty references, and reuses a cell just for the template it was made from.
    const auto found = std::ranges::find_if(_waiting, [&](auto& cell) { return cell && cell->_template == source; });
    if (found == _waiting.end()) {
        auto& cell = Instantiate<PagedListCell>(source, &Content().Object());
        // Remembered so that a later search can match the cell.
        cell._template = source;
        return cell;
    }
    PagedListCell& cell = **found;
    _waiting.erase(found);
    cell.Object().SetActive(true);
    return cell;
}

}  // namespace engine
