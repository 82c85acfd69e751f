#pragma once
// "Display parameters": the font and the background colour of each list,
// shown in three previews.  Every choice goes into the settings at once, so
// closing the dialog by "&Ok" or its close box keeps it; there is no cancel.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "list_processor/roster_settings.h"

class QPlainTextEdit;
class QPushButton;

namespace vh::roster {

// The system's font and colour dialogs, replaceable so tests never block:
// the choice, or nullopt when the dialog was cancelled.  Empty restores the
// real dialogs.
using FontChooser = std::function<std::optional<QFont>(QWidget *owner)>;
using ColourChooser = std::function<std::optional<QColor>(QWidget *owner, const QColor &initial)>;
void setFontChooser(FontChooser chooser);
void setColourChooser(ColourChooser chooser);

class frmParameters : public QDialog, public ModalDriver<frmParameters> {
 public:
  frmParameters(RosterSettings &settings, QWidget *parent = nullptr);
  // Shows the dialog modally (or hands it to a test's driver).
  static void showModal(RosterSettings &settings, QWidget *parent = nullptr);

  QPlainTextEdit *txtInput1, *txtInput2, *txtOutput;
  QPushButton *cmdInput1Font, *cmdInput2Font, *cmdOutputFont;
  QPushButton *cmdInput1Colour, *cmdInput2Colour, *cmdOutputColour;
  QPushButton *cmdOK;

  void chooseFont(ListId list);
  void chooseColour(ListId list);

 private:
  QPlainTextEdit *preview(ListId list) const;
  RosterSettings &settings_;
};

}  // namespace vh::roster
