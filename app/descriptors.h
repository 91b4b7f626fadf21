#pragma once
// The three standard descriptors, made safe before anything else opens a file.

namespace tovrek {

// Opens each of standard input, output and error that the program was started without (a shell's
// 2>&-) on /dev/null. A closed one would otherwise go to the next file opened, the X connection
// among them, and what the program or Qt writes to standard error would land in the X protocol
// stream. Input is opened for writing only and the outputs for reading only, as the C library does
// for set-user-ID programs, so that reading or writing them still fails as on a closed descriptor
// (--help into a closed output still says so). False when /dev/null could not be opened.
bool openClosedStandardDescriptors();

}  // namespace tovrek
