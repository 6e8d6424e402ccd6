/*
 * Holds one paper size both in centimetres and in whole units of 1/72 inch; each setter rewrites
 * both and turns negative sides into 0.
 */
#include <rj/rj_paper.h>

#include <algorithm>
#include <cmath>

namespace
{
int cmToUnits(double cm)
{
    // Rounds to the nearest unit: 21.0 cm is 595.28, stored as 595, and 29.7 cm is 841.89, stored
    // as 842.
    return static_cast<int>(std::lround(std::max(cm, 0.0) * 72.0 / 2.54));
}
} // namespace

RJPaper::RJPaper()
{
    setSizeInCM(21.0, 29.7);
}

void RJPaper::setSizeInCM(double width, double height)
{
    m_sizeInCM = RJDoubleSize(std::max(width, 0.0), std::max(height, 0.0));
    m_size = RJSize(cmToUnits(width), cmToUnits(height));
}

void RJPaper::setSize(const RJSize& size)
{
    m_size = RJSize(std::max(size.width, 0), std::max(size.height, 0));
    m_sizeInCM = RJDoubleSize(m_size.width * 2.54 / 72.0, m_size.height * 2.54 / 72.0);
}
