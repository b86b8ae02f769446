#include "GetXML.h"

#include <gtest/gtest.h>

#include "MessageSeam.h"
#include "TestWords.h"

TEST(GetXML, BuildsFunctionsBranchesLoopsAndRuns) {
  const std::string source =
      "<html> <?php\n"
      "$a = 1; // one\n"
      "function f ( $x ) { if ( $x ) { return $x ; } else g ( ) ; }\n"
      "while ( $a ) { $a -- ; }\n"
      "?> tail";
  platform::MessageRecorder recorder;
  EXPECT_EQ(BuildOutline(source),
            "RT_Code [$a = 1; // one]\n"
            "RT_FUNCTION 1201 \"f\" [{ if ( $x ) { return $x ; } else g ( ) ; }]\n"
            "  RT_IF 301 \"( $x )\" [if ( $x ) { return $x ; } else g ( ) ;]\n"
            "    RT_Yes 303 \"YES\" [{ return $x ; }]\n"
            "      RT_JUMP 1005 \"return $x ;\" [return $x ;]\n"
            "    RT_No 305 \"No\" [g ( ) ;]\n"
            "      RT_Code [g ( ) ;]\n"
            "RT_WHILE 601 \"( $a )\" [while ( $a ) { $a -- ; }]\n"
            "  RT_Body 503 \"Body\" [{ $a -- ; }]\n"
            "    RT_Code [$a -- ;]\n");
  EXPECT_TRUE(recorder.Texts().empty());
}
