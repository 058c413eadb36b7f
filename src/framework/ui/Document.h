#pragma once
// The least of a document: its path, title and modified flag. The
// program's project document derives from it.

#include <string>

namespace fw {

class Document {
public:
    Document() = default;
    virtual ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    // Cleared, the document matches its file: what it saves from now on is
    // what the watch compares (DocumentWatch.h).
    void SetModifiedFlag(bool modified = true);
    bool IsModified() const { return m_modified; }
    void SetPathName(std::string path) { m_path = std::move(path); }
    const std::string& GetPathName() const { return m_path; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    const std::string& GetTitle() const { return m_title; }

private:
    bool m_modified = false;
    std::string m_path;
    std::string m_title;
};

} // namespace fw
