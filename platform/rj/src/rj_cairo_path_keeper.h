#pragma once

typedef struct _cairo cairo_t;
typedef struct cairo_path cairo_path_t;

/// Sets a cairo context's current path aside for a scope: the path is copied and cleared on construction,
/// and on destruction whatever path the scope built is dropped and the copy is put back. Drawing that is
/// not an operation on the caller's path (an image, a text) leaves that path as it was.
class RJCairoPathKeeper
{
public:
    explicit RJCairoPathKeeper(cairo_t* cr);
    ~RJCairoPathKeeper();
    RJCairoPathKeeper(const RJCairoPathKeeper&) = delete;
    RJCairoPathKeeper& operator=(const RJCairoPathKeeper&) = delete;

private:
    cairo_t* m_cairo;
    cairo_path_t* m_path;
};
