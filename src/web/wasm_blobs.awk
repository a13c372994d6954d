# The desktop's embedded data as WebAssembly's assembler takes it: every blob in the one data
# section, each label given its size, and no note sections.
/^\t\.section \.rodata$/ { print "\t.section .rodata.qv_embedded,\"\",@"; next }
/^\t\.section \.note/ { next }
/^qv_[A-Za-z0-9_]+:$/ {
    label = substr($0, 1, length($0) - 1)
    print
    if (label ~ /_end$/) print "\t.size " label ", 0"
    else blob = label
    next
}
/^\t\.incbin / { print; print "\t.size " blob ", " blob "_end - " blob; next }
/^\t\.balign / { sub(/\.balign 16/, ".p2align 4"); print; next }
{ print }
