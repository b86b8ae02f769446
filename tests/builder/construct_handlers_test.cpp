/*
 * Checks the structure builder's construct handlers through outlines. Each case's text goes
 * through BuildOutline and must give the listed element tree, where the number after an element is
 * its Mode, the quoted text its Name and the bracketed text its span of source. The cases cover
 * functions, branches, loops, jumps and switch items, words a handler looks for but does not find,
 * and bodies that reach past their enclosing block. One test calls the handlers directly and
 * checks the index of the last word each takes.
 */
#include <gtest/gtest.h>

#include "TestWords.h"

// A function's span is its body braces, not its keyword, and its Name is the word after the
// keyword. A class is built the same way, as RT_FUNCTION named C. Statement ends right after a
// function are absorbed, so only the later x ; becomes a code run.
TEST(ConstructHandlers, FunctionsBranchesLoopsAndJumps) {
  // An if is named by its condition and spans from its keyword to its last branch, comments
  // included. elseif becomes an if inside the No branch, which then starts at the elseif word.
  // else if nests the same way but leaves the inner if an empty No, shown as [-]. A do-while is
  // named by the condition after while, and a return by all its words up to its last statement
  // end.
  ExpectOutlines({
      {"function: spans its body; statement ends after it are absorbed", "<?php function f ( $a ) { } ; ; x ;",
       "RT_FUNCTION 1201 \"f\" [{ }]\n"
       "RT_Code [x ;]\n"},
      {"named block holding a method", "<?php class C { public function m ( ) { continue ; } }",
       "RT_FUNCTION 1201 \"C\" [{ public function m ( ) { continue ; } }]\n"
       "  RT_FUNCTION 1201 \"m\" [{ continue ; }]\n"
       "    RT_JUMP 1004 \"continue ;\" [continue ;]\n"},
      {"if with comments before a braced else", "<?php if ( a ) { b ; } // c\nelse /* d */ { e ; }",
       "RT_IF 301 \"( a )\" [if ( a ) { b ; } // c\nelse /* d */ { e ; }]\n"
       "  RT_Yes 303 \"YES\" [{ b ; }]\n"
       "    RT_Code [b ;]\n"
       "  RT_No 305 \"No\" [{ e ; }]\n"
       "    RT_Code [e ;]\n"},
      {"if, elseif, else", "<?php if ( a ) b ; elseif ( c ) d ; else e ;",
       "RT_IF 301 \"( a )\" [if ( a ) b ; elseif ( c ) d ; else e ;]\n"
       "  RT_Yes 303 \"YES\" [b ;]\n"
       "    RT_Code [b ;]\n"
       "  RT_No 305 \"No\" [elseif ( c ) d ; else e ;]\n"
       "    RT_IF 301 \"( c )\" [elseif ( c ) d ; else e ;]\n"
       "      RT_Yes 303 \"YES\" [d ;]\n"
       "        RT_Code [d ;]\n"
       "      RT_No 305 \"No\" [e ;]\n"
       "        RT_Code [e ;]\n"},
      {"else if nests the if in the else branch", "<?php if ( a ) b ; else if ( c ) d ;",
       "RT_IF 301 \"( a )\" [if ( a ) b ; else if ( c ) d ;]\n"
       "  RT_Yes 303 \"YES\" [b ;]\n"
       "    RT_Code [b ;]\n"
       "  RT_No 305 \"No\" [if ( c ) d ;]\n"
       "    RT_IF 301 \"( c )\" [if ( c ) d ;]\n"
       "      RT_Yes 303 \"YES\" [d ;]\n"
       "        RT_Code [d ;]\n"
       "      RT_No 305 \"No\" [-]\n"},
      {"if without else absorbs the statement ends after its branch", "<?php if ( a ) { } ; ; b ;",
       "RT_IF 301 \"( a )\" [if ( a ) { } ; ;]\n"
       "  RT_Yes 303 \"YES\" [{ }]\n"
       "  RT_No 305 \"No\" [-]\n"
       "RT_Code [b ;]\n"},
      {"loop bodies: a construct, and a while body of mode 503", "<?php foreach ( $a as $b ) while ( c ) { d ; }",
       "RT_FOR 501 \"( $a as $b )\" [foreach ( $a as $b ) while ( c ) { d ; }]\n"
       "  RT_Body 503 \"Body\" [while ( c ) { d ; }]\n"
       "    RT_WHILE 601 \"( c )\" [while ( c ) { d ; }]\n"
       "      RT_Body 503 \"Body\" [{ d ; }]\n"
       "        RT_Code [d ;]\n"},
      {"do-while ends at the statement ends after its condition", "<?php do { a ; } while ( b ) ; ; c ;",
       "RT_REPEAT 701 \"( b )\" [do { a ; } while ( b ) ; ;]\n"
       "  RT_Body 503 \"Body\" [{ a ; }]\n"
       "    RT_Code [a ;]\n"
       "RT_Code [c ;]\n"},
      {"do without braces has a one-statement body", "<?php do a ; while ( b ) ;",
       "RT_REPEAT 701 \"( b )\" [do a ; while ( b ) ;]\n"
       "  RT_Body 503 \"Body\" [a ;]\n"
       "    RT_Code [a ;]\n"},
      {"return with a value", "<?php return f ( x ) ; ;", "RT_JUMP 1005 \"return f ( x ) ; ;\" [return f ( x ) ; ;]\n"},
  });
}

// Labels in a row give an empty item. In the first case, item 2 begins at the next case word,
// position 51, and ends at its own colon, 49, so it prints as [51>49]. The try word is taken
// without being built, so item default holds only the run d ;. A statement end after the switch
// block is absorbed into the switch's span.
TEST(ConstructHandlers, SwitchItems) {
  // A label's Name is every word after case up to its colon, comments included. A brace block
  // inside an item stays one code run. A semicolon can end a label in place of a colon.
  ExpectOutlines({
      {"labels in a row, an if inside an item, a try word dropped",
       "<?php switch ( x ) { case 1 : a ; break ; case 2 : case 3 : if ( y ) b ; c ; default : try d ; } ;",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case 1 : a ; break ; case 2 : case 3 : if ( y ) b ; c ; default : try "
       "d ; } ;]\n"
       "  RT_CASE_ITEM 804 \"1\" [a ; break ;]\n"
       "    RT_Code [a ;]\n"
       "    RT_JUMP 1003 \"break ;\" [break ;]\n"
       "  RT_CASE_ITEM 804 \"2\" [51>49]\n"
       "  RT_CASE_ITEM 804 \"3\" [if ( y ) b ; c ;]\n"
       "    RT_IF 301 \"( y )\" [if ( y ) b ;]\n"
       "      RT_Yes 303 \"YES\" [b ;]\n"
       "        RT_Code [b ;]\n"
       "      RT_No 305 \"No\" [-]\n"
       "    RT_Code [c ;]\n"
       "  RT_CASE_ITEM 804 \"default\" [try d ;]\n"
       "    RT_Code [d ;]\n"},
      {"a label's text is every word up to its colon", "<?php switch ( x ) { case A . /* c */ B : }",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case A . /* c */ B : }]\n"
       "  RT_CASE_ITEM 804 \"A . /* c */ B\" [42>40]\n"},
      {"a brace block inside an item is part of it", "<?php switch ( x ) { case 1 : { a ; } break ; case 2 : b ; }",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case 1 : { a ; } break ; case 2 : b ; }]\n"
       "  RT_CASE_ITEM 804 \"1\" [{ a ; } break ;]\n"
       "    RT_Code [{ a ; }]\n"
       "    RT_JUMP 1003 \"break ;\" [break ;]\n"
       "  RT_CASE_ITEM 804 \"2\" [b ;]\n"
       "    RT_Code [b ;]\n"},
      {"labels after the switch block belong to the next switch",
       "<?php switch ( x ) { } switch ( y ) { case 1 : a ; }",
       "RT_CASE 801 \"( x )\" [switch ( x ) { }]\n"
       "RT_CASE 801 \"( y )\" [switch ( y ) { case 1 : a ; }]\n"
       "  RT_CASE_ITEM 804 \"1\" [a ;]\n"
       "    RT_Code [a ;]\n"},
      {"a label ended by a statement end", "<?php switch ( x ) { case 1 ; a ; case 2 : b ; }",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case 1 ; a ; case 2 : b ; }]\n"
       "  RT_CASE_ITEM 804 \"1\" [a ;]\n"
       "    RT_Code [a ;]\n"
       "  RT_CASE_ITEM 804 \"2\" [b ;]\n"
       "    RT_Code [b ;]\n"},
  });
}

// Where a word a handler looks for is missing, it builds what it found and moves on.
TEST(ConstructHandlers, MissingWords) {
  // A missing condition gives an empty Name, while an unclosed one takes every word to the end. A
  // function without a parameter list still takes its body. A function without a body spans from
  // its keyword to its statement end. A switch without a block ends at its closing parenthesis, so
  // the ; after it becomes its own run. A label that ends the list, or that has no colon and no
  // words after it, gives an item of span [-].
  ExpectOutlines({
      {"if without a condition", "<?php if a ;",
       "RT_IF 301 \"\" [if a ;]\n"
       "  RT_Yes 303 \"YES\" [a ;]\n"
       "    RT_Code [a ;]\n"
       "  RT_No 305 \"No\" [-]\n"},
      {"unclosed condition runs to the end", "<?php if ( a ; b ;",
       "RT_IF 301 \"( a ; b ;\" [if ( a ; b ;]\n"
       "  RT_Yes 303 \"YES\" [-]\n"
       "  RT_No 305 \"No\" [-]\n"},
      {"if without a branch", "<?php if ( a )",
       "RT_IF 301 \"( a )\" [if ( a )]\n"
       "  RT_Yes 303 \"YES\" [-]\n"
       "  RT_No 305 \"No\" [-]\n"},
      {"else that ends the list", "<?php if ( a ) b ; else",
       "RT_IF 301 \"( a )\" [if ( a ) b ; else]\n"
       "  RT_Yes 303 \"YES\" [b ;]\n"
       "    RT_Code [b ;]\n"
       "  RT_No 305 \"No\" [else]\n"},
      {"loop without a body", "<?php for ( ; ; )",
       "RT_FOR 501 \"( ; ; )\" [for ( ; ; )]\n"
       "  RT_Body 503 \"Body\" [-]\n"},
      {"function without a parameter list", "<?php function f { a ; }",
       "RT_FUNCTION 1201 \"f\" [{ a ; }]\n"
       "  RT_Code [a ;]\n"},
      {"function without a body", "<?php function f ( ) ; x ;",
       "RT_FUNCTION 1201 \"f\" [function f ( ) ;]\n"
       "RT_Code [x ;]\n"},
      {"function keyword alone", "<?php function", "RT_FUNCTION 1201 \"\" [function]\n"},
      {"do alone", "<?php do",
       "RT_REPEAT 701 \"\" [do]\n"
       "  RT_Body 503 \"Body\" [-]\n"},
      {"do without while", "<?php do { a ; }",
       "RT_REPEAT 701 \"\" [do { a ; }]\n"
       "  RT_Body 503 \"Body\" [{ a ; }]\n"
       "    RT_Code [a ;]\n"},
      {"switch without a block", "<?php switch ( x ) ;",
       "RT_CASE 801 \"( x )\" [switch ( x )]\n"
       "RT_Code [;]\n"},
      {"label without a colon at the end", "<?php switch ( x ) { case",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case]\n"
       "  RT_CASE_ITEM 804 \"\" [-]\n"},
      {"label without a colon right before another label", "<?php switch ( x ) { default case 1 : a ; }",
       "RT_CASE 801 \"( x )\" [switch ( x ) { default case 1 : a ; }]\n"
       "  RT_CASE_ITEM 804 \"default\" [29>27]\n"
       "  RT_CASE_ITEM 804 \"1\" [a ;]\n"
       "    RT_Code [a ;]\n"},
      {"label that ends the list", "<?php switch ( x ) { case 1 :",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case 1 :]\n"
       "  RT_CASE_ITEM 804 \"1\" [-]\n"},
      {"jump without a statement end", "<?php return x", "RT_JUMP 1005 \"return x\" [return x]\n"},
  });
}

// Each handler returns the index of the last word it took, starting from the index of its keyword.
TEST(ConstructHandlers, ReturnTheLastWordTheyTook) {
  // Words: if 0, ( 1, a 2, ) 3, b 4, ; 5, ; 6, c 7, ; 8, try 9, d 10, ; 11, break 12, ; 13, switch
  // 14, ( 15, x 16, ) 17, { 18, } 19, ; 20, e 21.
  TestBuild build("if ( a ) b ; ; c ; try d ; break ; switch ( x ) { } ; e");
  StructureBuilder& builder = build.Builder;
  // The if takes its condition, its branch b ; and the second statement end, stopping before c at
  // 7.
  EXPECT_EQ(RunSteps(builder.AddIfNode(build.Root, 0)), 6);
  // The try handler takes only its own word.
  EXPECT_EQ(RunSteps(builder.AddTryNode(build.Root, 9)), 9);
  // The jump takes break and its statement end.
  EXPECT_EQ(RunSteps(builder.AddJumpNode(build.Root, 12)), 13);
  // The switch takes its block through the closing brace 19, and the statement end 20 after it.
  EXPECT_EQ(RunSteps(builder.AddCaseNode(build.Root, 14)), 20);
}

// A construct whose body reaches past the block around it (a brace taken by a statement body, an
// opener left without a partner): the enclosing construct ends after it, so no word is built twice.
TEST(ConstructHandlers, ConstructsThatReachPastTheirBlock) {
  // In the first case the statement body of while takes the branch's closing brace, so the body
  // runs to the following ;. The if then ends after that statement and leaves c ; as a run of its
  // own. With { ( }, the unclosed ( leaves the inner brace without a partner, so the item's run
  // stops at the switch's closing brace. In the last case the switch's own brace has no partner,
  // since its only closer belongs to the inner block, and the switch ends with that block.
  ExpectOutlines({
      {"a loop in a braced branch takes the branch's closing brace", "<?php if ( a ) { while ( y ) } b ; c ;",
       "RT_IF 301 \"( a )\" [if ( a ) { while ( y ) } b ;]\n"
       "  RT_Yes 303 \"YES\" [{ while ( y ) } b ;]\n"
       "    RT_WHILE 601 \"( y )\" [while ( y ) } b ;]\n"
       "      RT_Body 503 \"Body\" [} b ;]\n"
       "        RT_Code [} b ;]\n"
       "  RT_No 305 \"No\" [-]\n"
       "RT_Code [c ;]\n"},
      {"a function as a one-statement branch ends with its body", "<?php if ( a ) function f ( ) { x ; } y ;",
       "RT_IF 301 \"( a )\" [if ( a ) function f ( ) { x ; }]\n"
       "  RT_Yes 303 \"YES\" [function f ( ) { x ; }]\n"
       "    RT_FUNCTION 1201 \"f\" [{ x ; }]\n"
       "      RT_Code [x ;]\n"
       "  RT_No 305 \"No\" [-]\n"
       "RT_Code [y ;]\n"},
      {"a function body", "<?php function f ( ) { while ( y ) } b ; c ;",
       "RT_FUNCTION 1201 \"f\" [{ while ( y ) } b ;]\n"
       "  RT_WHILE 601 \"( y )\" [while ( y ) } b ;]\n"
       "    RT_Body 503 \"Body\" [} b ;]\n"
       "      RT_Code [} b ;]\n"
       "RT_Code [c ;]\n"},
      {"a do-while body", "<?php do { while ( y ) } b ; } while ( c ) ; d ;",
       "RT_REPEAT 701 \"( c )\" [do { while ( y ) } b ; } while ( c ) ;]\n"
       "  RT_Body 503 \"Body\" [{ while ( y ) } b ;]\n"
       "    RT_WHILE 601 \"( y )\" [while ( y ) } b ;]\n"
       "      RT_Body 503 \"Body\" [} b ;]\n"
       "        RT_Code [} b ;]\n"
       "RT_Code [d ;]\n"},
      {"a loop in a case item ends the item and the switch", "<?php switch ( x ) { case 1 : while ( y ) } a ; b ;",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case 1 : while ( y ) } a ;]\n"
       "  RT_CASE_ITEM 804 \"1\" [while ( y ) } a ;]\n"
       "    RT_WHILE 601 \"( y )\" [while ( y ) } a ;]\n"
       "      RT_Body 503 \"Body\" [} a ;]\n"
       "        RT_Code [} a ;]\n"
       "RT_Code [b ;]\n"},
      {"an unclosed brace in a case item stops at the switch's closing brace",
       "<?php switch ( x ) { case 1 : { ( } a ; b ;",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case 1 : { ( }]\n"
       "  RT_CASE_ITEM 804 \"1\" [{ (]\n"
       "    RT_Code [{ (]\n"
       "RT_Code [a ; b ;]\n"},
      {"an unclosed switch block keeps the brace of a block inside its last item",
       "<?php switch ( x ) { case 1 : { a ; }",
       "RT_CASE 801 \"( x )\" [switch ( x ) { case 1 : { a ; }]\n"
       "  RT_CASE_ITEM 804 \"1\" [{ a ; }]\n"
       "    RT_Code [{ a ; }]\n"},
  });
}
