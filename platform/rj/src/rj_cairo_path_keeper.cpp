/*
 * Sets a cairo path aside and restores it, skipping the restore when the copy carries an error
 * status.
 */
#include "rj_cairo_path_keeper.h"

#include <cairo.h>

RJCairoPathKeeper::RJCairoPathKeeper(cairo_t* cr) : m_cairo(cr), m_path(cairo_copy_path(cr))
{
    cairo_new_path(m_cairo);
}

RJCairoPathKeeper::~RJCairoPathKeeper()
{
    cairo_new_path(m_cairo);
    if (m_path->status == CAIRO_STATUS_SUCCESS)
        cairo_append_path(m_cairo, m_path);
    cairo_path_destroy(m_path);
}
