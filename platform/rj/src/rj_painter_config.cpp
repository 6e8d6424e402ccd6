/*
 * Reads values off a paint configuration: the zoom from its transform, and use cases from the
 * control when one is set, otherwise from its own m_useCases.
 */
#include <rj/rj_paint_config.h>

#include <rj/rj_control.h>

#include <cmath>

double RJPaintConfig::getZoomRatio() const
{
    // Length of the mapped x unit vector, which a rotation leaves unchanged.
    return std::hypot(m_transform.xx, m_transform.yx);
}

bool RJPaintConfig::containUseCase(int useCase) const
{
    if (m_control)
        return m_control->containUseCase(useCase);
    return m_useCases.count(useCase) > 0;
}
