# Turns the list of product codes INPUT into the C++ header OUTPUT, and refuses a malformed or missing code.
# Run as: cmake -DINPUT=... -DOUTPUT=... -P product_codes.cmake
cmake_minimum_required(VERSION 3.25)

set(editions W6_50 W6_51 W6_51A W6_52 W6_POPULAR W6_60 W6_60SP W6_61 W6_70SP W6_71 W6_72 W6_90)

string(REPEAT "[0-9A-Fa-f]" 4 hex4)
set(guid "{${hex4}${hex4}-${hex4}-${hex4}-${hex4}-${hex4}${hex4}${hex4}}")

set(header "#pragma once\n\nnamespace product_codes {\n")
foreach(edition IN LISTS editions)
    file(STRINGS ${INPUT} line ENCODING UTF-8 REGEX "^ *${edition} *=")
    if(NOT line MATCHES "^ *${edition} *= *(${guid}) *$")
        message(FATAL_ERROR "${INPUT} needs exactly one line of the form\n"
            "  ${edition} = {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}\nwith a hexadecimal digit for each X.")
    endif()
    string(APPEND header "inline constexpr auto ${edition} = \"${CMAKE_MATCH_1}\";\n")
endforeach()
file(WRITE ${OUTPUT} "${header}}\n")
