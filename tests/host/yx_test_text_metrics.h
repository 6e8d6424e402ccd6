#pragma once

// Exact text metrics for layout tests: while a YXTestTextMetrics lives, every character is
// 0.5 x font size wide and every line font size high, whatever fonts the machine has.

#include <rj/rj_text_service.h>

#include <memory>

class YXTestTextMetrics
{
public:
    YXTestTextMetrics();
    ~YXTestTextMetrics();
    YXTestTextMetrics(const YXTestTextMetrics&) = delete;
    YXTestTextMetrics& operator=(const YXTestTextMetrics&) = delete;

    /// The width the metrics give a one-line text.
    static double widthOf(const std::string& text, int fontSize);

private:
    std::unique_ptr<RJTextService> m_previous;
};
