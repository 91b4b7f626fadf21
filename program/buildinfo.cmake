# Writes buildinfo.h at build time, so that its date is the day of the build. The date honours
# SOURCE_DATE_EPOCH (string(TIMESTAMP) reads it), which makes a build reproducible. The file is
# rewritten only when a value changes, so an ordinary rebuild recompiles nothing.
# Usage: cmake -DTEMPLATE=... -DOUTPUT=... -DPROGRAM_NAME=... -DDESKTOP_ID=... -DCONTACT_EMAIL=...
#        -DBUILD_PLACE=... -P buildinfo.cmake

# The settings become C++ string literals: escape what would end or change them.
function(cxx_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REGEX REPLACE "[\r\n]" " " value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

cxx_literal(TOVREK_PROGRAM_NAME "${PROGRAM_NAME}")
cxx_literal(TOVREK_DESKTOP_ID "${DESKTOP_ID}")
cxx_literal(TOVREK_CONTACT_EMAIL "${CONTACT_EMAIL}")
cxx_literal(TOVREK_BUILD_PLACE "${BUILD_PLACE}")
string(TIMESTAMP TOVREK_BUILD_DATE "%Y-%m-%d" UTC)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
