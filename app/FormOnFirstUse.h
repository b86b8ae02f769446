// The program's one-of-a-kind forms: start-up makes them, and the first use makes one that
// start-up has not made (as a test does).
#pragma once

template <class Form>
Form& FormOnFirstUse(Form*& form) {
  if (!form) form = new Form;
  return *form;
}
