#pragma once

// The laid-out text an object keeps for its next repaint, made on the first paint: a diagram object
// carries one pointer per text until it is shown.

#include <memory>

#include <rj/rj_text_draw_result.h>

/// Holds an RJDrawTextResult only once the text was drawn: objects that are loaded and never shown (most
/// objects of a large diagram) carry one pointer instead of a whole result per text. A copy copies the
/// kept layout.
class YXKeptTextLayout
{
public:
    YXKeptTextLayout() = default;
    YXKeptTextLayout(const YXKeptTextLayout& other)
        : m_result(other.m_result ? std::make_unique<RJDrawTextResult>(*other.m_result) : nullptr)
    {
    }
    YXKeptTextLayout& operator=(const YXKeptTextLayout& other)
    {
        if (this != &other)
            m_result = other.m_result ? std::make_unique<RJDrawTextResult>(*other.m_result) : nullptr;
        return *this;
    }
    YXKeptTextLayout(YXKeptTextLayout&&) noexcept = default;
    YXKeptTextLayout& operator=(YXKeptTextLayout&&) noexcept = default;

    /// The result to hand to RJPainter::drawText (made empty the first time).
    RJDrawTextResult& obtain()
    {
        if (!m_result)
            m_result = std::make_unique<RJDrawTextResult>();
        return *m_result;
    }
    /// Forgets the layout (the text or its place changed); the record is kept for the next paint.
    void reset()
    {
        if (m_result)
            m_result->reset();
    }

private:
    std::unique_ptr<RJDrawTextResult> m_result;
};
