// The faces remembered between runs: what is kept, what counts as still true, and how a
// remembered face that fontconfig no longer gives is put right after the first paint.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/face_cache.h"
#include "platform/qt/face_memo.h"
#include "platform/qt/font_configuration.h"

namespace {

using plat::qt::FaceMemo;
using plat::qt::FontMatch;
using plat::qt::Resolution;

// A cache folder of the test's own for the memo, and faces resolved afresh in it.
class FaceMemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(cache_.isValid());
    const char* old = std::getenv("XDG_CACHE_HOME");
    if (old) oldCache_ = old;
    setenv("XDG_CACHE_HOME", cache_.path().toUtf8().constData(), 1);
    plat::qt::ForgetFaces();
  }
  void TearDown() override {
    plat::qt::ForgetFaces();
    if (oldCache_)
      setenv("XDG_CACHE_HOME", oldCache_->c_str(), 1);
    else
      unsetenv("XDG_CACHE_HOME");
  }
  // A font file of the test's own, so that its time and size can be changed.
  std::string CopyOfFont(const std::string& from) {
    const std::string to = (cache_.path() + "/copy.ttf").toStdString();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
  }

  QTemporaryDir cache_;
  std::optional<std::string> oldCache_;
};

TEST_F(FaceMemoTest, KeepsFacesAndUnknownNamesUntilTheirFileChanges) {
  const std::string serif = plat::qt::ResolveFace("Times New Roman").primary->Path();
  const std::string copy = CopyOfFont(serif);
  {
    FaceMemo memo(FaceMemo::DefaultPath());
    memo.Load();
    memo.Remember(QStringLiteral("Body Face"), FontMatch{QStringLiteral("Liberation Serif"), false, copy, 0});
    memo.Remember(QStringLiteral("No Such Face"), std::nullopt);
    memo.Save();
  }
  FaceMemo memo(FaceMemo::DefaultPath());
  memo.Load();
  const std::optional<Resolution> body = memo.Find(QStringLiteral("Body Face"));
  ASSERT_TRUE(body && *body);
  EXPECT_EQ((*body)->family, QStringLiteral("Liberation Serif"));
  EXPECT_EQ((*body)->file, copy);
  const std::optional<Resolution> unknown = memo.Find(QStringLiteral("No Such Face"));
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(*unknown);  // remembered as falling to the serif face
  EXPECT_FALSE(memo.Find(QStringLiteral("Never Asked")));

  // A font file replaced since is no longer taken on trust.
  std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) - std::chrono::hours(1));
  EXPECT_FALSE(memo.Find(QStringLiteral("Body Face")));
  std::filesystem::remove(copy);
  EXPECT_FALSE(memo.Find(QStringLiteral("Body Face")));
}

TEST_F(FaceMemoTest, DamagedLinesCountAsNothingRemembered) {
  const std::string serif = plat::qt::ResolveFace("Times New Roman").primary->Path();
  const std::string copy = CopyOfFont(serif);
  FaceMemo good(FaceMemo::DefaultPath());
  good.Remember(QStringLiteral("Good"), FontMatch{QStringLiteral("Liberation Serif"), true, copy, 0});
  good.Save();
  QFile file(FaceMemo::DefaultPath());
  ASSERT_TRUE(file.open(QIODevice::Append));
  const QByteArray bad[] = {
      "Short\tLiberation Serif\t0\n",
      "Relative\tLiberation Serif\t0\t1\t1\tfonts/serif.ttf\n",
      "Index\tLiberation Serif\tx\t1\t1\t/usr/share/fonts/a.ttf\n",
      "Negative\tLiberation Serif\t-2\t1\t1\t/usr/share/fonts/a.ttf\n",
      "NoFamily\t\t0\t1\t1\t/usr/share/fonts/a.ttf\n",
      "\xff\xfe\t\x01\x02\t\t\t\t\n",
      QByteArray(70000, 'x'),
  };
  for (const QByteArray& line : bad) file.write(line);
  file.close();
  FaceMemo memo(FaceMemo::DefaultPath());
  memo.Load();  // more than a memo can hold: read as nothing at all
  EXPECT_FALSE(memo.Find(QStringLiteral("Good")));

  ASSERT_TRUE(file.resize(file.size() - 70000));
  memo.Load();
  EXPECT_TRUE(memo.Find(QStringLiteral("Good")));
  for (const char* name : {"Short", "Relative", "Index", "Negative", "NoFamily"})
    EXPECT_FALSE(memo.Find(QString::fromLatin1(name))) << name;
}

TEST_F(FaceMemoTest, ARememberedFaceThatChangedIsPutRightAfterThePaint) {
  // What a run under another font configuration would have left: the default face is mono.
  const std::string mono = plat::qt::ResolveFace("Courier").primary->Path();
  plat::qt::ForgetFaces();
  {
    FaceMemo memo(FaceMemo::DefaultPath());
    memo.Load();
    memo.Remember(plat::qt::SerifMemoKey, FontMatch{QStringLiteral("Liberation Mono"), true, mono, 0});
    memo.Save();
  }
  EXPECT_EQ(plat::qt::ResolveFace("Times New Roman").primary->Family(), QStringLiteral("Liberation Mono"));

  // After the paint, fontconfig is asked in the font thread and its answer taken in.
  QCoreApplication::processEvents();
  plat::qt::WaitForFontConfiguration();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(plat::qt::ResolveFace("Times New Roman").primary->Family(), QStringLiteral("Liberation Serif"));
  FaceMemo memo(FaceMemo::DefaultPath());
  memo.Load();
  const std::optional<Resolution> serif = memo.Find(plat::qt::SerifMemoKey);
  ASSERT_TRUE(serif && *serif);
  EXPECT_EQ((*serif)->family, QStringLiteral("Liberation Serif"));
}

}  // namespace
