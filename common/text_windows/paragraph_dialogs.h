#pragma once
// Two dialogs on the paragraphs of a text control:
//
// frmParaSpacing, "Paragraph spacing": the space before and after the
// paragraphs at the selection, chosen from two lists in steps of 50 twips
// ("  0.0" to "  8.0"); "&Accept" (also a double click, Enter or "-" in a
// list) applies them and leaves DialogResult 1, unless the host value
// "FormatToolCaller" is 31 or 35 (a formatting tool that only wants the
// values); "&Remove all spacing" sets both to 0 (and the line spacing to
// single with "&Single line spacing" ticked) and leaves 99.  The values
// chosen go to the settings roles "ParaSpacing.Before" and
// "ParaSpacing.After", the list positions to "ParaSpacing.BeforeIndex" and
// "ParaSpacing.AfterIndex", the box to "ParaSpacing.SingleLine".
//
// frmFramesDlg, "Paragraph frames": the lines around the paragraphs at the
// selection (which sides, tab lines, single or double, connected), the
// line width (1 to 12 pt) and the distance to the text (0 to 24 pt);
// "&OK" sets them.  "&Text frame" runs what the opener hands in; without
// that, a program that sets host value "FramesInsertTextFrame" 1 gets the
// text frame of TextControl::TextFrameSpec's fixed measures at the caret
// (VH_Shelver); any other is told it is not available.
//
// Both keep their top and left (roles "ParaSpacing.Top", ".Left",
// "Frames.Top", ".Left", twips) and stay inside the work area.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace vh {

class TextControl;

// The entries of both spacing lists, in units of 50 twips.
QStringList paragraphSpacingEntries();
// The entry showing a value in units of 50 twips (0 or less: the first),
// -1 for a value no entry shows.
int paragraphSpacingIndex(double units);

// The frame style the dialog's boxes make: a side's bit when ticked, else
// its removal bit; 0x80 for connected frames; 0x40 for double lines, else
// 0x20.
struct FrameParts {
  bool left = false, right = false, top = false, bottom = false, tabLines = false;
  bool doubleLines = false, connected = false;
};
int frameStyleOf(const FrameParts &parts);
FrameParts framePartsOf(int style);
// A typed line width in points as kept, in twips (1 to 12 points); nullopt
// for an empty box, which leaves the width.  The distance likewise (0 to
// 24 points).
std::optional<int> frameLineWidthTwips(const QString &typed);
std::optional<int> frameDistanceTwips(const QString &typed);
// A typed number of points (a " pt" after it allowed) when it is a number
// from `low` to `high`; nullopt for anything else.  With the host value
// "FramesSayOutOfRange" 1, "&OK" refuses a box holding anything else with
// a message and changes nothing.
std::optional<int> framePointsInRange(const QString &typed, int low, int high);

class frmParaSpacing : public QDialog, public ModalDriver<frmParaSpacing> {
 public:
  explicit frmParaSpacing(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);

  QListWidget *lstSpacingTop, *lstSpacingBottom;
  QCheckBox *chkSingleLineSpacing;
  QPushButton *cmdOk, *cmdRemoveSpacing, *cmdCancel;

  void Accept();
  void RemoveAllSpacing();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  TextControl *target_;
};

class frmFramesDlg : public QDialog, public ModalDriver<frmFramesDlg> {
 public:
  // "&Text frame": what the program inserts (not available when empty).
  explicit frmFramesDlg(TextControl *target, QWidget *parent = nullptr,
                        std::function<void(TextControl *)> insertTextFrame = {});
  static void showModal(TextControl *target, QWidget *parent = nullptr,
                        std::function<void(TextControl *)> insertTextFrame = {});

  QCheckBox *chkLeft, *chkRight, *chkTop, *chkBottom, *chkTabLines, *chkDoubleLines, *chkConnectedFrames;
  QComboBox *cboLineWidth, *cboTextDistance;
  QPushButton *cmdBox, *cmdOK, *cmdCancel, *cmdInsertTextFrame;

  void Apply();

 protected:
  void done(int r) override;

 private:
  TextControl *target_;
  std::function<void(TextControl *)> insertTextFrame_;
};

// The paragraph-spacing window as a chooser (caller 31): the spacing
// before and after it was accepted with, rounded; nothing when it was
// closed without.
std::optional<std::pair<long, long>> chooseParagraphSpacing(TextControl *target, QWidget *parent);

}  // namespace vh
