/*
 * Checks how plain statements are gathered into runs around control constructs, and how AddNormal
 * itself accepts or refuses a stretch of words. Each ExpectOutlines case pairs a source with its
 * expected outline: one line per node, indented by depth, giving its kind, number, quoted name and
 * the source span in brackets. The last two tests call AddNormal directly on a TestBuild and
 * inspect StartPosList, the byte start recorded for each call.
 */
#include <gtest/gtest.h>

#include "MessageSeam.h"
#include "TestWords.h"

TEST(AddNormal, RunsCommentsAndBodies) {
  // An if without else still gets an RT_No node, and its empty span prints as [-].
  ExpectOutlines({
      {"two statements then an if; a comment after a construct belongs to no run",
       "<?php a ; b ; if ( c ) d ; // x\n?>",
       "RT_Code [a ; b ;]\n"
       "RT_IF 301 \"( c )\" [if ( c ) d ;]\n"
       "  RT_Yes 303 \"YES\" [d ;]\n"
       "    RT_Code [d ;]\n"
       "  RT_No 305 \"No\" [-]\n"},
      {"a comment between statements is inside the run; an empty block as loop body",
       "<?php a ; /* c */ b ; for ( ; ; ) { } // after",
       "RT_Code [a ; /* c */ b ;]\n"
       "RT_FOR 501 \"( ; ; )\" [for ( ; ; ) { }]\n"
       "  RT_Body 503 \"Body\" [{ }]\n"},
      {"a comment before a construct ends the run before it", "<?php a ; // c\nif ( b ) { }",
       "RT_Code [a ; // c]\n"
       "RT_IF 301 \"( b )\" [if ( b ) { }]\n"
       "  RT_Yes 303 \"YES\" [{ }]\n"
       "  RT_No 305 \"No\" [-]\n"},
      {"only comments build nothing", "<?php // only\n/* comments */ ?>", ""},
      {"only comments inside a block build nothing", "<?php while ( a ) { // c\n}",
       "RT_WHILE 601 \"( a )\" [while ( a ) { // c\n}]\n"
       "  RT_Body 503 \"Body\" [{ // c\n}]\n"},
      {"the try word is dropped and its block read as plain words",
       "<?php a ; try { b ; if ( c ) d ; } catch ( E $e ) { f ; } g ;",
       "RT_Code [a ;]\n"
       "RT_Code [{ b ;]\n"
       "RT_IF 301 \"( c )\" [if ( c ) d ;]\n"
       "  RT_Yes 303 \"YES\" [d ;]\n"
       "    RT_Code [d ;]\n"
       "  RT_No 305 \"No\" [-]\n"
       "RT_Code [} catch ( E $e ) { f ; } g ;]\n"},
      {"a body that starts with a function keyword is one statement", "<?php if ( a ) function f ( ) { } x ; y ;",
       "RT_IF 301 \"( a )\" [if ( a ) function f ( ) { } x ;]\n"
       "  RT_Yes 303 \"YES\" [function f ( ) { } x ;]\n"
       "    RT_FUNCTION 1201 \"f\" [{ }]\n"
       "    RT_Code [x ;]\n"
       "  RT_No 305 \"No\" [-]\n"
       "RT_Code [y ;]\n"},
      {"a body that starts with try spans the try statement with its clauses",
       "<?php if ( a ) try { b ; } catch ( E $e ) { c ; } finally { d ; } e ;",
       "RT_IF 301 \"( a )\" [if ( a ) try { b ; } catch ( E $e ) { c ; } finally { d ; }]\n"
       "  RT_Yes 303 \"YES\" [try { b ; } catch ( E $e ) { c ; } finally { d ; }]\n"
       "    RT_Code [{ b ; } catch ( E $e ) { c ; } finally { d ; }]\n"
       "  RT_No 305 \"No\" [-]\n"
       "RT_Code [e ;]\n"},
      {"a try without a block is one statement", "<?php if ( a ) try b ; c ;",
       "RT_IF 301 \"( a )\" [if ( a ) try b ;]\n"
       "  RT_Yes 303 \"YES\" [try b ;]\n"
       "    RT_Code [b ;]\n"
       "  RT_No 305 \"No\" [-]\n"
       "RT_Code [c ;]\n"},
      {"a one-statement body without its statement end runs to the end", "<?php if ( a ) b c",
       "RT_IF 301 \"( a )\" [if ( a ) b c]\n"
       "  RT_Yes 303 \"YES\" [b c]\n"
       "    RT_Code [b c]\n"
       "  RT_No 305 \"No\" [-]\n"},
      {"a block without its closing brace runs to the end", "<?php while ( a ) { b ; if ( c ) d ;",
       "RT_WHILE 601 \"( a )\" [while ( a ) { b ; if ( c ) d ;]\n"
       "  RT_Body 503 \"Body\" [{ b ; if ( c ) d ;]\n"
       "    RT_Code [b ;]\n"
       "    RT_IF 301 \"( c )\" [if ( c ) d ;]\n"
       "      RT_Yes 303 \"YES\" [d ;]\n"
       "        RT_Code [d ;]\n"
       "      RT_No 305 \"No\" [-]\n"},
  });
}

TEST(AddNormal, StretchStartingBeforeThePreviousOneBuildsNothing) {
  // In this source the words a, b and c start at bytes 0, 4 and 8; the two AddNormal arguments are
  // the first and last word indices of the stretch.
  TestBuild build("a ; b ; c ;");
  platform::MessageRecorder recorder;
  RunSteps(build.Builder.AddNormal(build.Root, 2, 3));
  // Starts at 0, before 4: refused, and the caller goes on after the stretch's last word.
  EXPECT_EQ(RunSteps(build.Builder.AddNormal(build.Root, 0, 1)), 1);
  RunSteps(build.Builder.AddNormal(build.Root, 4, 5));  // compared with 0 only
  // A refused stretch still records its start, which is why the third call is compared with 0 and
  // accepted.
  EXPECT_EQ(build.Builder.StartPosList(), (std::vector<int32_t>{4, 0, 8}));
  // The refusal message ends with the previous start, 4, after a CR.
  EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"Error when AddNormal!\r4"});
  EXPECT_EQ(Outline(build.Root, build.Source), "RT_Code [b ;]\nRT_Code [c ;]\n");
}

TEST(AddNormal, EmptyStretchBuildsNothing) {
  TestBuild build("a ; b");
  // A last index below the first is an empty stretch: no node is added, but its start, byte 2 of
  // the semicolon, is still recorded.
  RunSteps(build.Builder.AddNormal(build.Root, 1, 0));
  EXPECT_EQ(ChildCount(build.Root), 0);
  EXPECT_EQ(build.Builder.StartPosList(), std::vector<int32_t>{2});
}
