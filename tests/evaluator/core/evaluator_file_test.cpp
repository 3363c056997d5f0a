/*
 * Pins down the byte form of a saved EvaluatorFile, how loosely it may be read back, and which
 * bytes are refused. Load writes raw bytes into a temporary folder and reads them through
 * LoadEvaluatorFile, so a test can start from text in a form that SaveEvaluatorFile would not
 * write.
 */
#include "evaluator/core/evaluator_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/files.h"

namespace velquo::evaluator {
namespace {

struct EvaluatorFiles : testing::Test {
  EvaluatorFile Load(const QByteArray& bytes) {
    WriteFileAtomically(Path, bytes);
    return LoadEvaluatorFile(Path, NumberFormat());
  }

  QTemporaryDir Folder;
  QString Path = Folder.filePath("a.evl");
};

TEST_F(EvaluatorFiles, AreTwoLinesInTheCodePage) {
  const EvaluatorFile file = {1, {"0", "2,5", "200", "0,5", false}, "A=1 'año", "pow(x,2.5)", ""};
  SaveEvaluatorFile(Path, file);
  EXPECT_EQ(ReadWholeFile(Path, 999),
            "1\r\n\"0\",\"2,5\",\"200\",\"0,5\",#FALSE#,\"A=1 'a\xF1o\",\"pow(x,2.5)\",\"\"\r\n");
  EXPECT_EQ(LoadEvaluatorFile(Path, NumberFormat(',')), file);
  EXPECT_EQ(LoadEvaluatorFile(Path, NumberFormat('.')).Interval, (IntervalTexts{"0", "2.5", "200", "0.5", false}));
}

TEST_F(EvaluatorFiles, MayHaveBareFieldsOnAnyLines) {
  // The first field 2.4 is read as 2, 1.50 comes back as 1.5, and the surplus last field is
  // dropped.
  EXPECT_EQ(Load("2.4\n-1,1.50\n9\n1,#TRUE#,a,b,c,more"), (EvaluatorFile{2, {"-1", "1.5", "9", "1"}, "a", "b", "c"}));
}

TEST_F(EvaluatorFiles, AreRefusedWhenDamagedOrHuge) {
  const QByteArray upToG = "0\n0,5,9,1,#TRUE#,a,b,";
  const QByteArray nul(1, '\0');
  for (const QByteArray& bytes :
       {QByteArray(), upToG, "x" + upToG + "c", "4000" + upToG + "c", upToG + QByteArray(32768, 'c'),
        upToG + "c," + QByteArray(1 << 20, 'd'), upToG + "\"0" + nul + nul + '"', upToG + nul,
        "0\n0,5," + nul + ",1,#TRUE#,a,b,c", "0\n0,5,9,1,#TRUE#" + nul + ",a,b,c"}) {
    EXPECT_THROW(Load(bytes), FileError) << bytes.left(40).toStdString();
  }
}

// Fields are written between quotes, so a quote inside one does not fit, nor does a π; the earlier
// save must survive both throws.
TEST_F(EvaluatorFiles, ATextThatDoesNotFitLeavesTheOldFile) {
  SaveEvaluatorFile(Path, {.F = "x"});
  for (const char* text : {"BTD(\"11\")", "π*x"}) EXPECT_THROW(SaveEvaluatorFile(Path, {.F = text}), FileError);
  EXPECT_EQ(LoadEvaluatorFile(Path, NumberFormat()).F, "x");
}

}  // namespace
}  // namespace velquo::evaluator
