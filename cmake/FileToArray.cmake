# Script: writes the bytes of INPUT to OUTPUT as a C string named SYMBOL.
file(READ ${INPUT} hex HEX)
file(SIZE ${INPUT} size)
string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
file(WRITE ${OUTPUT} "const char ${SYMBOL}[] = \"${bytes}\";\nconst int ${SYMBOL}_size = ${size};\n")
