/*
 * Ties the diagram to its target by unregistering itself there on destruction.
 */
#include <rj/rj_global_event_diagram.h>

RJGlobalEventDiagram::RJGlobalEventDiagram(RJContext* context) : RJDiagram(context) {}

RJGlobalEventDiagram::~RJGlobalEventDiagram()
{
    if (m_targetDiagram)
        m_targetDiagram->unregisterGlobalEventDiagram(this);
}
