// Exceptions are thrown as pointers to objects made with new, and whoever catches
// one releases it with Delete(). An exception that leaves a message handler is shown
// by the framework in a message box, and the program goes on.
#pragma once

#include "afxstr.h"

class CException {
public:
    virtual ~CException() = default;
    // The text a message box shows for this exception.
    virtual CString GetErrorText() const = 0;
    void Delete() { delete this; }
};

// Any other failure the framework reports with a fixed text.
class CSimpleException : public CException {
public:
    explicit CSimpleException(CString text) : m_strText(std::move(text)) {}
    CString GetErrorText() const override { return m_strText; }

private:
    CString m_strText;
};
