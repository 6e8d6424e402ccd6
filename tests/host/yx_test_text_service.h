#pragma once

// A text service with fixed metrics, for tests whose layout numbers must be exact: every character is
// half the font size wide, every line the font size high; drawing fills nothing.

#include <rj/rj_text_service.h>

#include <memory>

/// Installs the fixed-metric service for its lifetime and restores the previous one afterwards.
class YXTestFixedTextService
{
public:
    YXTestFixedTextService();
    ~YXTestFixedTextService();
    YXTestFixedTextService(const YXTestFixedTextService&) = delete;
    YXTestFixedTextService& operator=(const YXTestFixedTextService&) = delete;

private:
    std::unique_ptr<RJTextService> m_previous;
};
