// PictureSizeDialog: the width and height in pixels of an exported picture, asked before a PNG is
// written. Modal; its texts follow the interface language.
#pragma once
#include <QDialog>

class QSpinBox;

namespace zorvek {

class PictureSizeDialog : public QDialog {
    Q_OBJECT
  public:
    PictureSizeDialog(QWidget* parent, QSize initial);
    QSize Size() const;

    QSpinBox* Width = nullptr;
    QSpinBox* Height = nullptr;

    // Room a title bar takes beside its title: the window menu or icon and three buttons.
    static constexpr int kTitleBarButtons = 160;
    // The font window managers commonly set titles in: the dialog's own, bold and two points larger.
    static QFont TitleFont(const QFont& dialogFont);
};

} // namespace zorvek
