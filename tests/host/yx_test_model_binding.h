#pragma once

// Binding of loaded model boxes for tests that run load completion on diagrams whose boxes were made
// outside the diagram's own set-up.

class YXDiagram;
class YXDiagramObject;

/// Gives the object and every member of it that is a model box the diagram's binding members (load and
/// conversion through `diagram`), where the box has none installed.
void yxTestBindModelBoxes(YXDiagram* diagram, YXDiagramObject* object);
/// The same for every top-level object of the diagram and its members.
void yxTestBindModelBoxes(YXDiagram* diagram);
