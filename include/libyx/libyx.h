#pragma once

// Everything a host needs from libyx in one include: the host interfaces it implements, the C
// interface, the workspace and diagram classes with the diagram's modes (switchMode), the JSON object
// factory that restores diagrams, and from the framework the controls that show diagrams, the clock that runs their timers and the calls
// that print and export them.
//
// A host's life in short:
//   - make a YXWorkspace, give it an IYXWorkspaceDelegate and register its callback
//     (yx_workspaceRegisterCallback); make diagrams with createDiagram and give each an
//     IYXDiagramDelegate and an IYXDataProvider;
//   - give the workspace and each diagram a UUID (setObjectUUID, e.g. from obtainNewUUID): a save
//     refuses objects without one;
//   - show a diagram in an RJControl made on the workspace whose use case is YXUseCaseDefault
//     (activateUseCase: the editing canvas that zoom, timers and focus use; setActiveDiagram), pass it the
//     window's mouse and key events (RJControl::sendMouseEvent, sendKeyEvent, sendWheelEvent) and
//     advance the clock from the host's own timer (rjAdvanceTime): nothing in libyx sleeps or
//     starts a thread;
//   - save a document (the workspace and its diagrams) with yxSaveWorkspaceDocument and load it with
//     yxLoadWorkspaceDocument; snapshot one diagram with obtainJsonString and restore it with
//     loadJsonString(text, &factory), a YXJsonObjectFactory; a load that returns false leaves the
//     diagram's objects as they were;
//   - print or export through the workspace's framework calls: printPNG, printJPG and printSVG
//     (diagram, path) write one file of the diagram's content area; printPDF(diagrams, arguments,
//     paper, path) writes one page per entry (each diagram with its own argument) on that paper.
//     Each returns whether the file was written; only a regular file or a new name is replaced.
//   - free each diagram with freeDiagram before the workspace goes.

#include <libyx/yx_export.h>
#include <libyx/yx_host_types.h>
#include <libyx/iyx_diagram_delegate.h>
#include <libyx/iyx_workspace_delegate.h>
#include <libyx/yx_diagram_setting.h>
#include <libyx/iyx_data_provider.h>
#include <libyx/yx_c_interface.h>
#include <libyx/yx_show_inplace_edit_info.h>
#include <libyx/yx_copy_object.h>
#include <libyx/yx_image_resource_provider.h>

#include <rj/rj_context.h>
#include <rj/rj_control.h>
#include <rj/rj_paper.h>
#include <rj/rj_timer.h>

#include <libyx/canvas/yx_workspace.h>
#include <libyx/canvas/yx_diagram.h>
#include <libyx/canvas/yx_diagram_mode.h>
#include <libyx/canvas/c_interface/yx_c_string.h>
#include <libyx/persistence/yx_json_object_factory.h>
#include <libyx/persistence/yx_workspace_document.h>
#include <libyx/geometry/libyx_tools.h>
