#pragma once

#include <rj/rj_geometry.h>

/// A sheet of paper. Units: 1 diagram unit = 1/72 inch; a size in cm converts as cm * 72 / 2.54 rounded
/// to the nearest integer. The drawable area is the whole sheet (no margins). Default: A4 portrait.
class RJPaper
{
public:
    RJPaper();
    /// Sets the sheet size in centimetres (negative values count as 0).
    void setSizeInCM(double width, double height);
    void setSizeInCM(const RJDoubleSize& size) { setSizeInCM(size.width, size.height); }
    RJDoubleSize getSizeInCM() const { return m_sizeInCM; }
    /// Sets the sheet size in diagram units (negative values count as 0); already oriented.
    void setSize(const RJSize& size);
    /// The sheet in diagram units (the drawable size).
    RJSize getSize() const { return m_size; }
    /// Orientation flag for the output device; the size is not swapped by it.
    void setLandscape(bool landscape) { m_landscape = landscape; }
    bool isLandscape() const { return m_landscape; }
    /// The sheet in diagram units.
    RJSize getPaperSize() const { return m_size; }
    /// The printable part in diagram units (the whole sheet).
    RJSize getDrawableSize() const { return m_size; }
    /// (0, 0) and the drawable size.
    RJRect getDrawableRect() const { return RJRect(0, 0, m_size.width, m_size.height); }

private:
    RJDoubleSize m_sizeInCM;
    RJSize m_size;
    bool m_landscape = false;
};
