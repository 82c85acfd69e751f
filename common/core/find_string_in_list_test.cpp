#include "common/core/find_string_in_list.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/host.h"

namespace vh {
namespace {

TEST(FindStringInList, SearchStoresTheTextAndCloseLeavesEverything) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ListSearchText"), QStringLiteral("old"));
  h.DialogResult = 5;
  frmFindStingInList::setRunner([](frmFindStingInList &w) {
    EXPECT_EQ(w.txtStrToFind->text(), QStringLiteral("old"));
    EXPECT_EQ(Host::current().DialogResult, 0);
    w.txtStrToFind->setText(QStringLiteral("new"));
    w.cmdSearch->click();
  });
  frmFindStingInList::showModal();
  EXPECT_EQ(h.value(QStringLiteral("ListSearchText")).toString(), QStringLiteral("new"));
  EXPECT_EQ(h.DialogResult, 1);

  frmFindStingInList::setRunner([](frmFindStingInList &w) {
    w.txtStrToFind->setText(QStringLiteral("typed"));
    w.cmdClose->click();
  });
  frmFindStingInList::showModal();
  EXPECT_EQ(h.value(QStringLiteral("ListSearchText")).toString(), QStringLiteral("new"));
  EXPECT_EQ(h.DialogResult, 0);
  frmFindStingInList::setRunner({});
}

}  // namespace
}  // namespace vh
