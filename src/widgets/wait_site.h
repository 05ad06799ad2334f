// Where the program waits for a key. The three widgets that wait (the menu,
// the yes/no question and the field editor) name their wait while it lasts,
// so a test can check that the program never waits anywhere else.
#pragma once

#include <string>

enum class WaitSite { none, menu, question, field };

// wait_key() with `site` recorded for as long as the wait lasts.
std::string wait_key_at(WaitSite site);

// The site of the wait in progress, or none outside wait_key_at.
WaitSite current_wait_site();

// wait_key_or() with `site` recorded: a key, or the empty text once
// `wake_fd` is readable.
std::string wait_key_or_at(WaitSite site, int wake_fd);
