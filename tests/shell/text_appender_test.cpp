// Text appended through a cursor gives what appending each piece to the string gives, across
// the chunks the string grows by, after text the string held before, and cut back to the text
// at the end; its numbers are those of AppendFixed and AppendInteger.
#include "shell/text_appender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/number_text.h"

namespace nv::shell {
namespace {

TEST(TextAppender, GivesWhatAppendingEachPieceGives) {
  std::string text = "before|", expected = "before|";
  {
    TextAppender out(text);
    for (int k = 0; k < 3000; ++k) {
      switch (k % 5) {
        case 0:
          out.Put("{\"key\":");
          expected += "{\"key\":";
          break;
        case 1:
          out.Put(static_cast<char>('a' + k % 26));
          expected += static_cast<char>('a' + k % 26);
          break;
        case 2: {
          const std::string piece(static_cast<std::size_t>(k % 7 == 0 ? 5000 : k % 40), 'x');  // some longer than a chunk
          out.Put(piece);
          expected += piece;
          break;
        }
        case 3:
          out.Fixed(k * 1.125 - 900, k % 11);
          AppendFixed(expected, k * 1.125 - 900, k % 11);
          break;
        case 4:
          out.Integer(k * 7919L - 1000000);
          AppendInteger(expected, k * 7919L - 1000000);
          break;
      }
      ASSERT_EQ(out.Size(), expected.size()) << k;
    }
    EXPECT_EQ(std::string(out.Data(), out.Size()), expected);
  }
  EXPECT_EQ(text, expected);  // the string cut back to the text
}

TEST(TextAppender, CutsBackToWhatWasWritten) {
  std::string text = "kept";
  {
    TextAppender out(text);
    out.Put(",dropped");
    out.CutTo(4);
    out.Put(",then");
  }
  EXPECT_EQ(text, "kept,then");
}

// Every number fits the room PutFixed is given, the longest (a large value with many places,
// infinities and NaN) as well as the usual ones.
TEST(TextAppender, NumbersAreThoseOfTheStringWriters) {
  const double values[] = {0,     -0.0,   359.9999995, 1e300,     -1.7976931348623157e308, NAN, INFINITY,
                           1e-300, 4503599627370495.5, 0.0000005, 123456789012.5};
  for (double v : values)
    for (int precision : {0, 6, 9, 10, 12}) {
      std::string text, expected;
      {
        TextAppender out(text);
        out.Fixed(v, precision);
        out.Put(';');
      }
      AppendFixed(expected, v, precision);
      EXPECT_EQ(text, expected + ";") << v << " precision " << precision;
    }
}

}  // namespace
}  // namespace nv::shell
