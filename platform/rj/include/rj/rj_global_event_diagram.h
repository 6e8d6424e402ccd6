#pragma once

#include <rj/rj_diagram.h>

/// An overlay registered on a target diagram (RJDiagram::registerGlobalEventDiagram): it shares the target's
/// diagram space, is painted above it and sees the events of the target's controls before the target;
/// an event consumed in the overlay does not reach the target.
class RJGlobalEventDiagram : public RJDiagram
{
public:
    explicit RJGlobalEventDiagram(RJContext* context = nullptr);
    ~RJGlobalEventDiagram() override;

    /// The diagram it is registered on (null while not registered).
    RJDiagram* getTargetDiagram() const { return m_targetDiagram; }
    void setTargetDiagram(RJDiagram* diagram) { m_targetDiagram = diagram; }

    /// Ends whatever the overlay is doing (RJDiagram::endGlobalEventDiagramActions); nothing here.
    virtual void endActions() {}

    std::string customSerializeTypeID() override { return "RJGlobalEventDiagram"; }

private:
    RJDiagram* m_targetDiagram = nullptr;
};
