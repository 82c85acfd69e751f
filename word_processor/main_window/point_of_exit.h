#pragma once
// frmPointOfExit: "&Enter "Point of Exit" marker" (DialogStatus 1) or
// "&Find "Point of Exit" marker" (2), the dated line that shows where
// editing stopped; and the line itself.

#include <QDateTime>
#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

inline const QString kPointOfExitMarker = QStringLiteral("[ Editing stopped here");

// "[ Editing stopped here --- Monday, 3 March 2025; 14:07 ]"
QString pointOfExitLine(const QDateTime &when);
// The selection replaced by a line end, the marker line in its colours,
// then two line ends; the caret after them.
void EnterPointOfExit(TextControl &text, const QDateTime &when);

class frmPointOfExit : public QDialog, public ModalDriver<frmPointOfExit> {
 public:
  explicit frmPointOfExit(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QPushButton *cmdEnter = nullptr, *cmdFind = nullptr, *cmdCancel = nullptr;
};

}  // namespace vh::scribe
