#pragma once

#include <rj/rj_event.h>
#include <rj/rj_geometry.h>
#include <rj/rj_paper.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RJControl;
class RJDiagram;
class RJObject;
class RJUseCaseDiagram;
class RJContextObserver;

/// The framework's view of a document: its diagrams, the controls that show them, the use-case diagram
/// factory, and the channel of requests to the host (RJContextObserver).
///
/// Ownership: diagrams added with addDiagram stay the caller's. Use-case diagrams that setActiveDiagram
/// makes through the factory are the context's: they are deleted when their control shows something else,
/// when their control or source goes away, or when they are removed with removeDiagram. A deletion asked
/// for while an event is being handled waits until the event is done.
class RJContext
{
public:
    /// (source diagram, use cases of the control) -> a new use-case diagram or null.
    using CreateUseCaseDiagramAction = std::function<RJUseCaseDiagram*(RJDiagram*, const std::vector<int>&)>;
    /// (source diagram, use-case diagram, use cases) after a use-case diagram was made.
    using ActiveUseCaseDiagramAction =
        std::function<void(RJDiagram*, RJUseCaseDiagram*, const std::vector<int>&)>;
    /// The same with the caller's argument.
    using ActiveUseCaseDiagramArgumentAction =
        std::function<void(RJDiagram*, RJUseCaseDiagram*, const std::vector<int>&, std::any)>;
    /// Runs whenever the diagram becomes active in a control.
    using ActiveDiagramAction = std::function<void(RJControl*)>;

    RJContext();
    virtual ~RJContext();
    RJContext(const RJContext&) = delete;
    RJContext& operator=(const RJContext&) = delete;

    void setObserver(RJContextObserver* observer) { m_observer = observer; }
    RJContextObserver* getObserver() const { return m_observer; }

    // ---- Diagrams ----
    /// Adds a diagram (once) and makes this its context.
    void addDiagram(RJDiagram* diagram);
    /// Takes a diagram out: controls showing it (or a use-case diagram of it) show nothing afterwards, its
    /// use-case diagrams and active-diagram action go; a use-case diagram the context owns is deleted.
    void removeDiagram(RJDiagram* diagram);
    const std::vector<RJDiagram*>& getDiagrams() const { return m_diagrams; }
    bool containDiagram(const RJDiagram* diagram) const;

    // ---- Controls (RJControl registers itself) ----
    void addControl(RJControl* control);
    void removeControl(RJControl* control);
    const std::vector<RJControl*>& getControls() const { return m_controls; }
    bool containControl(const RJControl* control) const;

    /// Shows diagram in control. When the factory makes a use-case diagram for the control's use cases, the
    /// control shows that (owned by the context) and the active-use-case action runs; then the
    /// active-diagram action of what the control shows runs. A null diagram shows nothing.
    void setActiveDiagram(RJControl* control, RJDiagram* diagram);
    RJDiagram* getActiveDiagram(const RJControl* control) const;
    /// Controls that show diagram (itself or through a use-case diagram of it) and carry useCase.
    std::vector<RJControl*> getControlsWithDiagram(const RJDiagram* diagram, int useCase) const;
    /// The use-case diagrams the context holds for source.
    std::vector<RJUseCaseDiagram*> getUseCaseDiagrams(const RJDiagram* source) const;

    // ---- Factory and actions ----
    void registerCreateUseCaseDiagramAction(CreateUseCaseDiagramAction action);
    void registerActiveUseCaseDiagramAction(ActiveUseCaseDiagramAction action);
    void registerActiveUseCaseDiagramAction(ActiveUseCaseDiagramArgumentAction action);
    /// One action per diagram; an empty action removes it.
    void registerActiveDiagramAction(RJDiagram* diagram, ActiveDiagramAction action);
    /// A new use-case diagram of source for the use cases, made by the registered factory; owned by the
    /// caller (release it with releaseUseCaseDiagram). Null without a factory or when it makes none.
    RJUseCaseDiagram* createUseCaseDiagram(RJDiagram* source, const std::vector<int>& useCases);
    /// The same for control's use cases.
    RJUseCaseDiagram* createUseCaseDiagram(RJDiagram* source, RJControl* control);
    /// Runs the active-use-case action with an argument (false when none is registered).
    bool runActiveUseCaseDiagramAction(RJDiagram* source, RJUseCaseDiagram* diagram,
                                       const std::vector<int>& useCases, std::any argument);
    /// Runs the action without argument (false when none is registered).
    bool runActiveUseCaseDiagramAction(RJDiagram* source, RJUseCaseDiagram* diagram,
                                       const std::vector<int>& useCases);
    /// Deletes a use-case diagram made by createUseCaseDiagram (later when an event is being handled).
    void releaseUseCaseDiagram(RJUseCaseDiagram* diagram);

    // ---- Requests to the host ----
    /// Repaint all of diagram.
    void repaint(RJDiagram* diagram);
    /// Repaint rect (diagram space) of diagram.
    void repaint(RJDiagram* diagram, const RJRect& rect);
    void notifyFullScreenDirtyRect(RJDiagram* diagram);
    /// Sets the control's cursor.
    void notifyCursorChange(RJControl* control, int cursor);
    /// Sets the cursor of every control showing diagram.
    void notifyCursorChange(RJDiagram* diagram, int cursor);
    /// Moves the content of diagram in control by offset (the control's origin grows by it).
    void notifyDiagramMove(RJDiagram* diagram, RJControl* control, const RJPoint& offset);
    void notifyDiagramSizeChanged(RJDiagram* diagram);
    /// Hands event to control with point (diagram space of what control shows) as its mouse point.
    bool notifyEvent(RJControl* control, RJEvent event, RJObject* from, const RJPoint& point);

    // ---- Printing and export (painting module) ----
    /// Where print writes its PDF (there is no printer).
    void setPrintOutputPath(const std::string& path) { m_printOutputPath = path; }
    const std::string& getPrintOutputPath() const { return m_printOutputPath; }
    /// 0-100, default 90.
    void setJPEGQuality(int quality) { m_jpegQuality = quality; }
    int getJPEGQuality() const { return m_jpegQuality; }
    bool print(std::vector<RJDiagram*> diagrams, std::vector<std::any> arguments, RJPaper paper);
    bool printPDF(std::vector<RJDiagram*> diagrams, std::vector<std::any> arguments, RJPaper paper,
                  const std::string& path);
    bool printPNG(RJDiagram* diagram, const std::string& path);
    bool printJPG(RJDiagram* diagram, const std::string& path);
    bool printSVG(RJDiagram* diagram, const std::string& path);
    bool printSnapshot(RJDiagram* diagram, int width, int height, const std::string& path);

    /// Forgets every trace of a diagram that is being destroyed (RJDiagram's destructor calls it), without
    /// deleting anything.
    void diagramDestroyed(RJDiagram* diagram);
    /// Bookkeeping of the diagrams whose context this is (RJDiagram::setContext).
    void attachDiagram(RJDiagram* diagram);
    void detachDiagram(RJDiagram* diagram);

    // ---- Deferred deletion ----
    /// Deletes object once no event is being handled (at once when none is).
    void deleteLater(RJObject* object);
    void beginEventHandling() { ++m_eventDepth; }
    /// Runs the deferred deletions when the outermost event ends.
    void endEventHandling();
    bool isHandlingEvent() const { return m_eventDepth > 0; }

private:
    void dropUseCaseDiagramOf(RJControl* control);
    void runActiveDiagramAction(RJDiagram* diagram, RJControl* control);

    RJContextObserver* m_observer = nullptr;
    std::vector<RJDiagram*> m_diagrams;
    std::vector<RJControl*> m_controls;
    /// Use-case diagrams shown by controls (owned).
    std::map<RJControl*, RJUseCaseDiagram*> m_ownedUseCaseDiagrams;
    std::map<RJDiagram*, ActiveDiagramAction> m_activeDiagramActions;
    CreateUseCaseDiagramAction m_createUseCaseDiagramAction;
    ActiveUseCaseDiagramAction m_activeUseCaseDiagramAction;
    ActiveUseCaseDiagramArgumentAction m_activeUseCaseDiagramArgumentAction;
    std::vector<RJObject*> m_deferredDeletions;
    std::vector<RJDiagram*> m_attachedDiagrams;
    int m_eventDepth = 0;
    std::string m_printOutputPath;
    int m_jpegQuality = 90;
};
