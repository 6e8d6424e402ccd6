// Private to the canvas. What the diagram holds for adding objects: whether the host has model objects
// left to add as boxes, the new-object modes the host enabled or disabled (enabled unless told), where
// consecutive pastes go, and the lookup the host fills while an older model file's relations are read.
#pragma once

#include <map>
#include <set>
#include <string>

#include <libyx/canvas/yx_diagram_paste_info.h>

class YXDiagramAddingState
{
public:
    // ---- Model boxes ----
    bool isAddModelObjectEnabled() const { return m_isAddModelObjectEnabled; }
    void setAddModelObjectEnabled(bool enabled) { m_isAddModelObjectEnabled = enabled; }
    bool isNewModelObjectEnabled(int mode) const
    {
        auto it = m_newModelObjectEnabled.find(mode);
        return it == m_newModelObjectEnabled.end() || it->second;
    }
    void setNewModelObjectEnabled(int mode, bool enabled) { m_newModelObjectEnabled[mode] = enabled; }

    // ---- Pasting ----
    YXDiagramPasteInfo& pasteInfo() { return m_pasteInfo; }

    // ---- Reading an older model file ----
    std::map<std::string, std::set<std::string>>& oldModelFileLookup() { return m_oldModelFileLookup; }

private:
    bool m_isAddModelObjectEnabled = false;
    std::map<int, bool> m_newModelObjectEnabled;
    YXDiagramPasteInfo m_pasteInfo;
    std::map<std::string, std::set<std::string>> m_oldModelFileLookup;
};
