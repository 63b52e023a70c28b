#pragma once

#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"

namespace engine {

class PagedList;

// The base of the component at the root of a page's template.
class PagedListCell : public Widget {
public:
    // The page that it shows.
    int DataIndex() const { return _dataIndex; }

private:
    friend class PagedList;

    Template _template;
    int _dataIndex = 0;
};

class IPagedListSource {
public:
    virtual int GetNumberOfCells(PagedList& list) = 0;
    // Along the list, in canvas units.
    virtual float GetCellViewSize(PagedList& list, int dataIndex) = 0;
    // Takes a cell with PagedList::GetCellView and binds it to the page.
    virtual PagedListCell& GetCellView(PagedList& list, int dataIndex) = 0;

protected:
    ~IPagedListSource() = default;
};

// Pages side by side that come to rest with one in the middle. Only those in view have a cell; the other cells wait,
// inactive, to be used again. It makes its own content object.
class PagedList : public ScrollView {
public:
    PagedList() : ScrollView(EDirection::Horizontal) {}
    static void Describe(Fields<PagedList>& fields);

    // The pages are asked for at once.
    void SetSource(Ref<IPagedListSource> source);
    // Binds every page anew and shows the first. Does nothing without a source.
    void ReloadData();
    // A waiting cell of that template, or a new one.
    template <class T>
    T& GetCellView(const Template& source) {
        return dynamic_cast<T&>(TakeCell(source));
    }

    // The page nearest the middle.
    int CurrentIndex() const;
    // Eases there; raises no OnSnapped.
    void JumpToDataIndex(int dataIndex, float seconds = 0);

    // It has come to rest after a drag.
    Event<int /*dataIndex*/, PagedListCell&> OnSnapped;

private:
    struct Page {
        float offset;  // at which it is in the middle
        float length;
        Ref<PagedListCell> cell;
    };

    struct Glide {
        float from;
        int page;
        float seconds;
        bool isSnap;
        float elapsed = 0;
    };

    void OnCreate() override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;
    void Coast() override;
    void MoveTo(float offset) override;

    PagedListCell& TakeCell(const Template& source);
    void Bind(int index);
    void Recycle(Page& page);
    void FitContent();
    void PlaceCell(int index);

    float _spacing = 0;
    float _snapSeconds = 0.25f;

    Ref<IPagedListSource> _source;
    std::vector<Page> _pages;
    std::vector<Ref<PagedListCell>> _waiting;
    std::optional<Glide> _glide;
    int _restingIndex = 0;
};

}  // namespace engine
