#pragma once
// frmCocoa: the values of the 26 COCOA header parameters that a text's
// header must agree with when the filter is on.  "&Ok" keeps the values and
// switches the filter on; "&Cancel" leaves everything as it was.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "corpus/search/delimiters_window.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vh::corpus {

struct SearchParameters;

inline constexpr int kCocoaHelpTopic = 12;

struct CocoaWindowServices {
  std::function<void(int topic)> showContextHelp;
  DialogKeyHandler commonKeys;
};

class frmCocoa : public QDialog {
  Q_OBJECT
 public:
  // values: the 26 COCOA values (the settings' list, written to "COCOA.LST"
  // with the settings); the store holds the filter switch.
  frmCocoa(QStringList &values, SearchParameters &store, CocoaWindowServices services = {},
           QWidget *parent = nullptr);

  void acceptValue();  // "&Accept"
  void acceptInto(int row);  // double click on a value
  void deleteValue();  // "&Delete"
  void ok();  // "&Ok"

  QListWidget *lstPrompt, *lstUserStr;
  QLineEdit *txtUserStr;
  QPushButton *cmdAccept, *cmdDelete, *cmdOK, *cmdCancel;
  QToolButton *imgQuickHelp;

 private:
  QStringList &values_;
  SearchParameters &store_;
  CocoaWindowServices services_;

  void buildControls();
  void selectRow(int row);
};

}  // namespace vh::corpus
