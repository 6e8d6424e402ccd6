#pragma once

// A function or procedure box: the model box that shows one function or procedure of the host's
// model.

#include <libyx/yx_export.h>

#include <string>

#include <libyx/model/yx_diagram_model_object.h>

/// The kind of a function box: 0 procedure, 1 function.
enum class YXFunctionType : int32_t
{
    Procedure = 0,
    Function = 1,
};

/// A function or procedure box.
class YX_EXPORT YXDiagramFunction : public YXDiagramModelObject
{
public:
    YXDiagramFunction();
    ~YXDiagramFunction() override;

    /// "YXDiagramFunction".
    std::string customSerializeTypeID() override;
    /// "Function" or "Procedure" (localised).
    std::string obtainDisplayTypeName() override;

    YXFunctionType m_functionType = YXFunctionType::Function;
};
