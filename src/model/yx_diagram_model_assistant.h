#pragma once

// The model assistant panel: the information panel shown over a model box while the pan key is held,
// with the host's name of the model object and one line per item the host supplies.

#include <libyx/yx_export.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <rj/rj_object.h>

#include <libyx/yx_host_types.h>

class IYXDataProvider;

/// A panel over a model box: the host's name of the model object as a bold title and one line per item
/// the host supplies ("label: value"), the host's last item on top. Pointing at a line highlights it in
/// blue; pressing it calls the item handler with the line's item.
///
/// A plain framework object, a child of the diagram's model-assistant overlay, in the overlay's (the
/// diagram's) space. The panel keeps only the texts `init` read from the host. Its title and line labels
/// are children made by each layout; the panel's rectangle stays as its creator set it, so lines that do
/// not fit are laid out below it.
class YX_EXPORT YXDiagramModelAssistant : public RJObject
{
public:
    /// An empty panel: no title, no items, colour (230, 246, 252), black "Default" text centred vertically.
    YXDiagramModelAssistant();
    ~YXDiagramModelAssistant() override;

    /// Fills the panel for one host model object: the title from obtainModelObjectName, one line per item
    /// of obtainModelAssistantItems in the host's order, the handler, and the dark theme's colours
    /// ((11, 69, 91), white text). Called once, before the panel is placed and laid out. A null model
    /// object or provider leaves the panel empty.
    virtual void init(void* modelObject, IYXDataProvider* dataProvider,
                      std::function<void(void*)> itemHandler, YXTheme theme);

    /// Rebuilds the labels: the title at (10, 10, W - 20, ceil(h + 2)), then the lines from the last item
    /// to the first, each ceil(h) + 10 high, W being the content width.
    void customLayout() override;
    /// False for mouse moves (they stay on the panel), true otherwise.
    bool shouldForwardEventToNeighbors(RJEvent event) override;
    /// Nothing is dropped onto a panel.
    bool shouldTriggerMouseDragEnter(RJEvent event) override;
    bool shouldTriggerMouseDragLeave(RJEvent event) override;
    /// Brings the panel in front of the other panels; true.
    bool customMouseEnter(RJEvent event, bool& forward) override;
    /// A rounded rectangle (radius 10) filled with the panel colour, then the labels.
    void paint(RJPaintConfig* config, RJRect dirtyRect) override;

    std::string customSerializeTypeID() override { return "YXDiagramModelAssistant"; }

    /// (item, line) per host item, in the host's order.
    const std::vector<std::pair<void*, std::string>>& getItems() const { return m_items; }
    const RJTextProperty& getTextProperty() const { return m_textProperty; }

    /// The text colour of a line under the pointer.
    static constexpr RJColor kHoveredLineColor{27, 131, 251, 1.0};

private:
    std::vector<std::pair<void*, std::string>> m_items;
    std::function<void(void*)> m_itemHandler;
    RJTextProperty m_textProperty;
};
