#pragma once
// frmEdOptions: the text of one grid cell edited with a history of earlier
// entries, a list of short cuts from a short-cut file (.sho, one a line),
// and today's date or the time.  The history lives for the run and is the
// same one the locate window lists.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::vault {

// True when an entry of `current` characters fits a field of `maximum`;
// otherwise the warning that says both, and false.  A field without a
// size of its own (a memo) takes any length.
bool CheckEntryLength(int maximum, int current);

// The entries of a history kept as text, each followed by one CR.
QStringList historyEntries(const QString &history);
QString joinHistory(const QStringList &entries);
// The history a text adds to: at most 24 entries, each once (case counts).
// False when the text was not added.
bool addToHistory(QStringList &entries, const QString &text);

struct CellEditRequest {
  QString text;        // the cell's text; the edited text afterwards
  QString fieldName;
  int fieldSize = 0;   // 0: no limit of its own
  QString *shortcutFile = nullptr;
  QString *history = nullptr;
};

class frmEdOptions : public QDialog, public ModalDriver<frmEdOptions> {
 public:
  frmEdOptions(CellEditRequest &request, QWidget *parent = nullptr);
  // True when the text was accepted; request.text holds it then.
  static bool showModal(CellEditRequest &request, QWidget *parent = nullptr);

  QLabel *lblCurrCell;
  QLineEdit *txtCurrCell;
  QListWidget *UserHistory, *ShortCutList;
  QComboBox *lstDateFormat, *lstTimeFormat;
  QPushButton *cmdCopyItem, *cmdClearHist, *cmdShortCutList, *cmdGetShortCuts, *cmdSaveShortCuts, *cmdDate,
      *cmdTime, *cmdOk, *cmdCancel;

  void AcceptCellText();
  void UpdateHistory();
  void GetShortCuts();
  void SaveShortCuts();
  void AppendDate();
  void AppendTime();
  bool accepted = false;
  // Esc and the close box, as the window's cancel.
  void reject() override;

 private:
  CellEditRequest &request_;
};

}  // namespace vh::vault
