#include "corpus/frame/recent_corpora.h"

#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

class RecentCorporaTest : public vh::test::ProgramFolderTest {};

const QDateTime kWhen(QDate(2026, 3, 4), QTime(9, 5));

TEST_F(RecentCorporaTest, ReadsAtMost64LinesAndWritesNonEmptyEntries) {
  QByteArray bytes;
  for (int i = 1; i <= 70; ++i) bytes += "/c/" + QByteArray::number(i) + ".vhx | 2026.01.01   10:00\r\n";
  writeFile("Varnholt.rec", bytes);
  RecentCorpora r;
  r.read();
  ASSERT_EQ(r.entries().size(), kRecentMax);
  EXPECT_EQ(RecentCorpora::pathOfEntry(r.entries()[63]), "/c/64.vhx");

  r.setEntries({"/a.vhx | 2026.01.01   10:00", "", "/b.vhx | 2026.01.02   11:00"});
  ASSERT_TRUE(r.write());
  EXPECT_EQ(readFile("Varnholt.rec"), "/a.vhx | 2026.01.01   10:00\r\n/b.vhx | 2026.01.02   11:00\r\n");

  RecentCorpora missing;
  missing.read(path("none.rec"));
  EXPECT_TRUE(missing.entries().isEmpty());
}

TEST_F(RecentCorporaTest, Recording) {
  RecentCorpora r;
  r.add("/c/One.vhx", kWhen);
  EXPECT_EQ(r.entries(), QStringList({"/c/One.vhx | 2026.03.04   09:05"}));
  r.add("/c/two.vhx", kWhen);
  r.add("/c/one.VHX", kWhen.addSecs(3600));  // another letter case: updated in place
  EXPECT_EQ(r.entries(), QStringList({"/c/two.vhx | 2026.03.04   09:05", "/c/one.VHX | 2026.03.04   10:05"}));
  r.add("", kWhen);
  r.add("untitled corpus.vhx", kWhen);
  EXPECT_EQ(r.entries().size(), 2);
  // A path that is only part of a listed path is an entry of its own.
  r.add("/c/two.vhx.bak", kWhen);
  EXPECT_EQ(r.entries().size(), 3);
  for (int i = 0; i < 80; ++i) r.add("/more/" + QString::number(i) + ".vhx", kWhen);
  EXPECT_EQ(r.entries().size(), kRecentMax);
  EXPECT_EQ(RecentCorpora::pathOfEntry(r.entries().first()), "/more/79.vhx");
}

}  // namespace
}  // namespace vh::corpus
