#include "common/core/find_string_in_list.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmFindStingInList::frmFindStingInList(QWidget *parent, const QString &caption) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFindStingInList"));
  setWindowTitle(caption);
  txtStrToFind = objectNamed(new QLineEdit(this), "txtStrToFind");
  cmdSearch = objectNamed(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdSearch->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSearch);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtStrToFind);
  layout->addLayout(buttons);
  Host &h = Host::current();
  txtStrToFind->setText(h.value(QStringLiteral("ListSearchText")).toString());
  // A program that keeps "Always select text when window opens" in its
  // settings selects the last text only while that is on.
  const QString selectRole = QStringLiteral("AlwaysSelectFindText");
  if (!h.hasSetting(selectRole) || h.setting(selectRole, 0).toInt() == 1) txtStrToFind->selectAll();
  else txtStrToFind->deselect();
  h.DialogResult = 0;
  connect(cmdSearch, &QPushButton::clicked, this, &frmFindStingInList::Search);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  resize(360, sizeHint().height());
}

void frmFindStingInList::Search() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ListSearchText"), txtStrToFind->text());
  h.DialogResult = 1;
  accept();
}

void frmFindStingInList::showModal(QWidget *parent, const QString &caption,
                                   const std::function<void(frmFindStingInList &)> &dress) {
  frmFindStingInList window(parent, caption);
  if (dress) dress(window);
  runModal(window);
}

QString noFindText(const QString &text) {
  return QStringLiteral("No find for this string: \"") + text +
         QStringLiteral("\"\r\n\r\nSearch again from top of list?");
}

int FindInFileList(const QStringList &names, int selectedIndex, QWidget *parent) {
  return FindInFileList(names, selectedIndex, parent, FindInListForm{});
}

namespace {
ListSearchPrompt &programListSearchPrompt() {
  static ListSearchPrompt prompt;
  return prompt;
}
}  // namespace

void setProgramListSearchPrompt(ListSearchPrompt prompt) { programListSearchPrompt() = std::move(prompt); }

namespace {
bool &listSearchAsksForText() {
  static bool on = false;
  return on;
}
}  // namespace

void setProgramListSearchAsksForText(bool on) { listSearchAsksForText() = on; }

int FindInFileList(const QStringList &names, int selectedIndex, QWidget *parent, const FindInListForm &form) {
  Host &h = Host::current();
  int start = std::max(0, selectedIndex + 1);
  for (;;) {
    QString text;
    if (const ListSearchPrompt &prompt = programListSearchPrompt()) {
      const std::optional<QString> asked = prompt(parent);
      if (!asked || asked->isEmpty()) return -1;
      text = *asked;
    } else {
      frmFindStingInList::showModal(parent, form.caption, form.dress);
      text = h.value(QStringLiteral("ListSearchText")).toString();
      if (text.isEmpty() || h.DialogResult != 1) {
        if (!listSearchAsksForText() ||
            msgBox(QStringLiteral("Enter string for search."), mb::RetryCancel | mb::Information, QString(), parent) !=
                mb::Retry)
          return -1;
        continue;
      }
    }
    const int found = findInList(names, text, start);
    if (found >= 0) return found;
    const QString question = form.noFind ? form.noFind(text) : noFindText(text);
    if (msgBox(question, mb::YesNo | mb::Information, QString(), parent) != mb::Yes) return -1;
    start = 0;
  }
}

void SelectFoundRow(QAbstractItemView *list, int found) {
  QAbstractItemModel *model = list ? list->model() : nullptr;
  if (!model || found < 0 || found >= model->rowCount()) return;
  QItemSelectionModel *marks = list->selectionModel();
  const int last = std::max(0, model->columnCount() - 1);
  if (found > 0)
    marks->select(QItemSelection(model->index(0, 0), model->index(found - 1, last)), QItemSelectionModel::Deselect);
  marks->select(QItemSelection(model->index(found, 0), model->index(found, last)), QItemSelectionModel::Select);
  marks->setCurrentIndex(model->index(found, 0), QItemSelectionModel::NoUpdate);
  list->scrollTo(model->index(found, 0));
}

}  // namespace vh
