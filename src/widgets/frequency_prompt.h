// The framed frequency prompt many designers share.
#pragma once

// Draws the framed "ENTER YOUR YOUR FREQUENCY IN MHZ." prompt and reads
// until the value is 1 to 1200 MHz, leaving each typed value in `frequency`.
// The field takes `max_length` characters with codes low_code..high_code.
void enter_frequency(float& frequency, int max_length, int low_code, int high_code);
