#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class Forms;

// One form of the tool. The object lives for the whole run and holds the form's variables; its window
// and controls are created on first use (load) and destroyed by Unload, so loading again gives every
// control its design values while the variables keep theirs.
class Form {
public:
    explicit Form(Forms& forms);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool isLoaded() const { return !window_.isNull(); }
    void load();
    void Unload();

    // The window (loading it first). For a child of the main window's frame this is the form's own
    // widget; its frame is the sub-window around it.
    QWidget* window();
    QMdiSubWindow* subWindow() const { return sub_; }

    void Show();
    void Hide();
    // Shows the window modally and returns when it is hidden or unloaded. The window must be a QDialog.
    void ShowModal();

    // Places the window in twips: left, top and the outer size (frame included), as a window's
    // Left/Top/Width/Height are. A negative size keeps the current one.
    void Move(double left, double top, double width = -1, double height = -1);

protected:
    // Builds the window with every control at its design value.
    virtual QWidget* createWindow() = 0;
    // True for the children of the main window's frame.
    virtual bool isMdiChild() const { return false; }
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // Called after the window is gone, so the form can drop its pointers to the old controls.
    virtual void controlsDestroyed() {}

    Forms& forms;

private:
    QPointer<QWidget> window_;
    QPointer<QMdiSubWindow> sub_;
    bool loading_ = false;
};
