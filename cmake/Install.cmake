# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
W# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
`# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
`# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
,# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
`# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
`# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
y# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
x# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
,# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
;# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
z# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
4# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
8# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
1# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
2# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
8# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
2# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
5# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
6# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
z# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
z# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
x# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
z# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
,# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
;# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
y# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
x# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
q# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
x# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
X# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
J# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
X# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
J# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
,# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
x# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
;# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
y# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
y# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
$# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
{# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
J# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
}# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
<# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
@# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
># The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
Y# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
y# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
V# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
'# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
v# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
'# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
f# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
,# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
"# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
X# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
/# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
-# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
F# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
G# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
H# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
B# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
O# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
## The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
x# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
m# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
r# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
h# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
p# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
g# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
o# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
w# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
b# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
.# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
s# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
t# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
M# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
K# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
I# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
S# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
A# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
L# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
_# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
D# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
N# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
Y# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
 # The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
T# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
R# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
U# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
E# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
i# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
n# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
l# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
u# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
d# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
e# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
(# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
C# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
P# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
a# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
c# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
k# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
)# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)

# The licences of the fonts the program carries, taken from beside each font.
install(FILES src/platform/fonts/Terminus-OFL.txt src/game/mainmenu/fonts/UncialAntiqua-OFL.txt
        DESTINATION ${HV_DOC_DIR}/licences)
