#include "common/core/find_string_in_list.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"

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


TEST(FindStringInList, AnEntryHoldsTheTextWhateverTheCaseAndTheFormOfItsAccents) {
  const QStringList names = {QStringLiteral("anfang.txt"), QString::fromUtf8("Mu\u0308ller.txt"),
                             QString::fromUtf8("M\u00fcller.txt"), QString::fromUtf8("M\u00dcNZE.TXT"),
                             QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442.txt"), QStringLiteral("zeta.txt")};
  struct Case {
    const char *text;
    int start, found;
  };
  const Case cases[] = {
      {"m\u00fc", 0, 1},           // composed text, a name of "u" and its mark
      {"mu\u0308", 0, 1},          // and the other way round
      {"m\u00fc", 2, 2},           // from the start given on
      {"m\u00fc", 3, 3},           // letter case aside
      {"\u043f\u0440\u0438", 0, 4},  // Cyrillic, letter case aside
      {"ZETA", 5, 5},              // the last entry
      {"zeta", 6, -1},             // past the last: nothing
      {"mu", 0, -1},               // "u" alone is not the umlaut
      {"nowhere", 0, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(findInList(names, QString::fromUtf8(c.text), c.start), c.found) << c.text << " from " << c.start;
  EXPECT_EQ(findInList({}, QStringLiteral("a"), 0), -1);
}

}  // namespace
}  // namespace vh
