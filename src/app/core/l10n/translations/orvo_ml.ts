<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>%s / %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s / 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s B</source>
        <translation>%s B</translation>
    </message>
    <message>
        <source>%s GB</source>
        <translation>%s GB</translation>
    </message>
    <message>
        <source>%s KB</source>
        <translation>%s KB</translation>
    </message>
    <message>
        <source>%s MB</source>
        <translation>%s MB</translation>
    </message>
    <message>
        <source>%s attendees</source>
        <translation>%s പങ്കെടുക്കുന്നവർ</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s ബാഡ്ജുകൾ</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>പരിധിയേക്കാൾ %s അക്ഷരം കൂടുതൽ</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s എണ്ണം സൃഷ്ടിച്ചു, %s എണ്ണം സാധിച്ചില്ല: മുറി നേരത്തേ ബുക്ക് ചെയ്തിരുന്നു.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s ദിവസം</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>ഓരോന്നിനും %s</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>അജണ്ടയിൽ %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s ഇനത്തിന് ഇപ്പോഴും ക്വട്ടേഷൻ ഇല്ല.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s മിനിറ്റ്</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>ബാഹ്യ പങ്കാളി ആവശ്യമുള്ളവ: %s</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>മറുപടി ലഭിക്കാത്തവ: %s</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>%s പുതിയവർ</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s പുതിയ അറിയിപ്പുകൾ</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s (ആകെ %s)</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s / %s ഇനങ്ങൾ</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s / %s പേർ ഒപ്പിട്ടു</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s / %s പേർ ഒപ്പിട്ടു · %s-നായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>തീർപ്പാകാത്തവ: %s</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s പേർ</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>%s പ്രൊമോട്ടർമാർ · %s നിഷ്പക്ഷർ · %s വിമർശകർ</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s റേറ്റിംഗ്</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s റേറ്റിംഗുകൾ</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s പുനഃക്രമീകരിച്ചു</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>%s പരിഹരിച്ചു</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>%s മുറി ബുക്കിംഗ് സൃഷ്ടിച്ചു.</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s മുറികൾ</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>സജ്ജീകരണം: %s</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>ഇന്ന് %s സമയങ്ങൾ ലഭ്യമാണ്</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s സന്ദർശനങ്ങൾ</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>കാത്തിരിക്കുന്നവ: %s</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>ക്വട്ടേഷനായി കാത്തിരിക്കുന്നവ: %s</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>മുറിയില്ലാത്തവ: %s</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>%s% ഉപയോഗിച്ചു</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>%s%% പേർ എത്തി (പ്രതീക്ഷിച്ചത് %s)</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, നിങ്ങളുടെ ചിത്രം ഉപയോഗിക്കാൻ ഞങ്ങൾക്ക് നിങ്ങളുടെ അനുമതി വേണം.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s ദി</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>%s ദിവസം മുമ്പ്</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s മണിക്കൂർ</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s മണിക്കൂർ %s</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>%s മണിക്കൂർ മുമ്പ്</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%s മണിക്കൂർ ഒഴിവ്</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s മിനി</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>%s മിനിറ്റ് മുമ്പ്</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s കൂടി</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 പുതിയ അറിയിപ്പ്</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. നിങ്ങൾ പര്യവേക്ഷണം ചെയ്യാൻ ആഗ്രഹിക്കുന്ന പ്രധാന സാങ്കേതിക മേഖലകൾ ഏതൊക്കെയാണ്?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. നിങ്ങളുടെ പ്രധാന ബിസിനസ് വെല്ലുവിളികൾ അല്ലെങ്കിൽ ശ്രദ്ധാകേന്ദ്രങ്ങൾ ഏതൊക്കെയാണ്?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. ആരൊക്കെ പങ്കെടുക്കും, അവരുടെ ചുമതലകൾ എന്തൊക്കെയാണ്?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. ഏതൊക്കെ പ്രത്യേക പ്രശ്നങ്ങളാണ് നിങ്ങൾ പരിഹരിക്കാൻ ഉദ്ദേശിക്കുന്നത്?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. ഈ സെഷനിൽ നിന്ന് നിങ്ങൾ എന്ത് നേടാനാണ് പ്രതീക്ഷിക്കുന്നത്?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>ഒരു ബ്ലോക്കിന് കുറഞ്ഞത് 15 മിനിറ്റ് വേണം.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>താഴെയുള്ള എല്ലാ വിഭാഗങ്ങളും ഒപ്പിട്ട ശേഷം മാത്രമേ ബുക്കിംഗ് അംഗീകരിക്കൂ.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>ക്ലയന്റ് പാർട്ണർ ഒരു തീയതി ബുക്ക് ചെയ്ത്, ഓരോ വിഭാഗത്തിൽ നിന്നും എന്താണ് വേണ്ടതെന്ന് അറിയിക്കുന്നു.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>ക്ലയന്റിന്റെ മേഖലയിൽ സംഭാഷണ അല്ലെങ്കിൽ ഏജന്റിക് ഡെമോ.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>അനുഭവം നിങ്ങൾക്കനുസരിച്ച് ഒരുക്കാൻ ചില ചോദ്യങ്ങൾ.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>നിങ്ങളുടെ ആക്‌സസ് ഒരു മാനേജർ അംഗീകരിക്കണം. അത് സംഭവിക്കുന്ന നിമിഷം നിങ്ങൾക്ക് അറിയിപ്പ് ലഭിക്കും — നിങ്ങൾക്ക് ആപ്പ് അടയ്ക്കാം.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>ഓരോ അഭ്യർത്ഥനയും ഒരു മാനേജർ അവലോകനം ചെയ്യുന്നു. അംഗീകരിച്ചാലുടൻ, നിങ്ങൾ തിരഞ്ഞെടുത്ത പാസ്‌വേഡ് ഉപയോഗിച്ച് സൈൻ ഇൻ ചെയ്യാം.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>അഭ്യർത്ഥന ഒരു മാനേജർ അവലോകനം ചെയ്യുന്നു. അംഗീകരിച്ചുകഴിഞ്ഞാൽ ഈ ഉപയോക്തൃനാമം ഉപയോഗിച്ച് സൈൻ ഇൻ ചെയ്യുക; ആദ്യ പ്രവേശനത്തിൽ പാസ്‌വേഡ് സജ്ജമാക്കാം.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>ഒരു പ്രഭാതം,
അല്ലെങ്കിൽ ഒരു മുഴുവൻ
ആഴ്ച.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>സൃഷ്ടിച്ച ശേഷം ഒറ്റത്തവണ പാസ്‌വേഡ് ജനറേറ്റ് ചെയ്ത് കാണിക്കും — അത് ബന്ധപ്പെട്ടയാൾക്ക് കൈമാറുക, പിന്നീട് വീണ്ടെടുക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>ഈ ക്ലയന്റിന്റെ പ്രശ്നത്തിനായി നിർമ്മിച്ച പ്രവർത്തിക്കുന്ന പ്രോട്ടോടൈപ്പ്.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>ആക്‌സസ് ടിക്കറ്റ്</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>അംഗീകൃത പ്രവേശനം</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>ആക്‌സസ് ബാഡ്ജുകൾ</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>പ്രവേശന വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>ഏത് ബ്രൗസറിൽ നിന്നും ഉടനടി ഉപയോഗിക്കാം</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>ആക്‌സസ് അഭ്യർത്ഥന നിരസിച്ചു</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>അക്കൗണ്ട്</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>ഈ ഇവന്റിന് ഫണ്ട് നൽകുന്ന അക്കൗണ്ട് / വെർട്ടിക്കൽ</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>അക്കൗണ്ട് സൃഷ്ടിച്ചു!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>അക്കൗണ്ട് ഉടമ</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>പ്രവർത്തനം</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>സജീവം</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>പങ്കെടുക്കുന്നയാളെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>കൂടുതൽ ചേർക്കുക (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>ഒരു ദിവസം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>ഒരു ചെറിയക്ഷരം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>ഒരു അക്കം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>ഒരു ചിഹ്നം ചേർക്കുക (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>ഒരു വലിയക്ഷരം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>പങ്കെടുക്കുന്ന മറ്റൊരാളെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>മറ്റൊരു ദിവസം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>ബ്ലോക്ക് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>ഈ സന്ദർശനത്തിൽ പങ്കെടുക്കുന്നവരെക്കുറിച്ചുള്ള വിവരങ്ങൾ ചേർക്കുക (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>വില ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>ഈ സന്ദർശനത്തിന് വരുന്നവരെ ചേർക്കുക; അവരുടെ ബാഡ്ജുകൾ പ്രിന്റ് ചെയ്യാൻ തയ്യാറായി ഇവിടെ സൃഷ്ടിക്കപ്പെടും.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>കലണ്ടറിൽ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>നിങ്ങളുടെ കലണ്ടറിൽ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>അധിക കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>അഡ്മിൻ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>വിപുലമായത്</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>ഉച്ചയ്ക്ക് ശേഷം</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>അജണ്ട</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>അജണ്ടയും മുറികളും</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>എജൈൽ സ്പേസ്</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>എജൈൽ, ബ്രീഫിംഗ്, കോൺഫറൻസ്, തിങ്കിംഗ് സ്പേസുകൾ — ഒരു പൂർണ്ണ എൻഗേജ്മെന്റിന്റെ അതേ അംഗീകാര പ്രക്രിയയോടെ, പ്രത്യേകമായും ബുക്ക് ചെയ്യാം.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>എജൈൽ, ബ്രീഫിംഗ്, കോൺഫറൻസ് അല്ലെങ്കിൽ തിങ്കിംഗ് സ്പേസ്</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>ക്ലയന്റുമായി ധാരണയായി</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>അലേർട്ടുകൾ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>എല്ലാം</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>എല്ലാ %s ഒപ്പുകളും ലഭിച്ചു.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>എല്ലാ പ്രവർത്തനങ്ങളും</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>എല്ലാ റിസോഴ്സുകളും</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>എല്ലാം കണ്ടുകഴിഞ്ഞു!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>ദിവസം മുഴുവൻ</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>എല്ലാ ദിവസങ്ങളും</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>എല്ലാ വിഭാഗങ്ങളും ഒപ്പിട്ടു</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>എക്കാലത്തെയും · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>ഇതിനകം ആക്‌സസ് ഉണ്ടോ? സൈൻ ഇൻ ചെയ്യുക</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>ഒരു അഡ്മിന് നിങ്ങളെ ടെക് &amp; ഡിസൈൻ, മാർക്കറ്റിംഗ് അല്ലെങ്കിൽ ബിസിനസ് വിഭാഗത്തിൽ ചേർക്കാം.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>ഒരു എക്സിക്യൂട്ടീവ് സ്പോൺസർ ഉൾപ്പെട്ടിട്ടുണ്ട്</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>പ്രേക്ഷകർക്കനുസരിച്ച് നിലവിലുള്ള ഉൽപ്പന്നം ലൈവായി കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>തയ്യാറെടുക്കാൻ ഞങ്ങളെ സഹായിക്കുന്നതിന് ചോദ്യങ്ങൾക്ക് ഉത്തരം നൽകുക</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>ആ വിഭാഗത്തിലെ ഏത് ഒരാൾക്കും ഒപ്പിടാം. മൂന്ന് ഒപ്പുകൾ വേണം — ഓരോ വിഭാഗത്തിനും ഒന്ന്.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>മുറി, അതിഥികൾ, ആതിഥ്യം എന്നിവയെക്കുറിച്ച് അവർ അറിയേണ്ടതായി എന്തെങ്കിലും ഉണ്ടോ?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>ടീം അറിയേണ്ടതായി എന്തെങ്കിലും…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook ഡെസ്ക്ടോപ്പ് അല്ലെങ്കിൽ മറ്റുള്ളവ</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>അംഗീകാര വിഭാഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>അംഗീകരിക്കുക</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>%s (%s) എന്നയാളെ അംഗീകരിക്കുക</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>ബുക്കിംഗ് അംഗീകരിക്കുക</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>ഉപയോക്താവിനെ അംഗീകരിക്കുക</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>നിങ്ങളുടെ Wear OS വാച്ചിൽ കാണിക്കുന്ന കോഡ് അംഗീകരിക്കുക</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>ഈ ബുക്കിംഗ് അംഗീകരിക്കണോ?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>അംഗീകരിച്ചു</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>എല്ലാ വിഭാഗങ്ങളും ഒപ്പിട്ട ശേഷം മാത്രം അംഗീകരിക്കും.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>അംഗീകരിച്ചു, പക്ഷേ വിഭാഗം സജ്ജമാക്കിയില്ല: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>ആർക്കൈവ് ചെയ്ത സംഭാഷണങ്ങൾ</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>ഈ ബുക്കിംഗ് റദ്ദാക്കണമെന്ന് ഉറപ്പാണോ? ഈ പ്രവർത്തനം പഴയപടിയാക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>%s ഇല്ലാതാക്കണമെന്ന് ഉറപ്പാണോ? ഈ പ്രവർത്തനം പഴയപടിയാക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>ലോഗൗട്ട് ചെയ്യണമെന്ന് ഉറപ്പാണോ?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>സൈൻ ഔട്ട് ചെയ്യണമെന്ന് ഉറപ്പാണോ?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>വിഭാഗങ്ങൾ വിജയകരമായി അപ്ഡേറ്റ് ചെയ്തു!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>ഏകദേശം 40 പേർ, ഉച്ചഭക്ഷണം ഉൾപ്പെടെ.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>എത്തുന്ന സമയം, ഡ്രൈവർമാർ, പ്രത്യേക ആവശ്യങ്ങൾ</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>പുതിയ തീയതി ആവശ്യപ്പെടുക</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>പുതിയ സമയം ആവശ്യപ്പെടുക</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>നിങ്ങളെ ക്ഷണിച്ചയാളോട് പുതിയ ലിങ്ക് ചോദിക്കുക.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>വിവരങ്ങൾ തിരുത്താൻ ആവശ്യപ്പെടുക</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>%s-ന് വിലയിരുത്തി</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>വിലയിരുത്തി, പിന്നെ ബുക്ക് ചെയ്തു, പിന്നെ അംഗീകരിച്ചു.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>ബുക്കിംഗായി മാറിയ വിലയിരുത്തലുകൾ</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>റോളുകൾ നൽകുക</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>കുറഞ്ഞത് %s അക്ഷരങ്ങൾ</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>കുറഞ്ഞത് 2 അക്ഷരങ്ങൾ</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>കുറഞ്ഞത് 8 അക്ഷരങ്ങൾ</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>കുറഞ്ഞത് ഒരു റോളെങ്കിലും തിരഞ്ഞെടുക്കണം.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>ഫയൽ അറ്റാച്ച് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>മേധാവിയുടെ അംഗീകാരം അറ്റാച്ച് ചെയ്യൽ</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>അറ്റാച്ച്മെന്റുകൾ (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>അറ്റാച്ച്മെന്റുകൾ (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>പങ്കെടുക്കുന്നവർ</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>പങ്കെടുക്കുന്നവർ (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>പങ്കെടുക്കുന്നവർ (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>പങ്കെടുക്കുന്നവരുടെ എണ്ണം മുറിയുടെ ശേഷിയായ %s കവിയുന്നു</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>ഇപ്പോൾ അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>അപ്ഡേറ്റ് നിർബന്ധമാണ്</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>ആപ്പ് തുടർന്നും ഉപയോഗിക്കാൻ ഇപ്പോൾ അപ്ഡേറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>ആപ്പ് തുടർന്നും ഉപയോഗിക്കാൻ അപ്ഡേറ്റ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ഓഡിയോ</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>ഓഡിറ്റ്</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>ലഭ്യമാണ്</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>ഇപ്പോൾ ലഭ്യമാണ്</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>ലഭ്യമായ സമയങ്ങൾ</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>പ്രൊഫൈൽ ചിത്രം വിജയകരമായി അപ്ഡേറ്റ് ചെയ്തു!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>ശരാശരി പങ്കെടുക്കുന്നവർ</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>ശരാശരി ചെലവ്</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>ശരാശരി ഫിറ്റ് സ്കോർ</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>ഓരോ മാനദണ്ഡത്തിനുമുള്ള ശരാശരി, 1 മുതൽ 5 വരെ.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>ശരാശരി സ്കോർ, അംഗീകരിച്ചവ</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>ശരാശരി സ്കോർ, അംഗീകരിക്കാത്തവ</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>ഒപ്പിടാനുള്ള ശരാശരി ദിവസങ്ങൾ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>തിരികെ</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>ലോഗിനിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>ബുക്കിംഗ് ഓപ്ഷനുകളിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>സൈൻ ഇന്നിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>ബാഡ്ജ്</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>ബാഗുകൾ തയ്യാറാക്കി</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>ബാൻഡ് അല്ലെങ്കിൽ സംഗീതം</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>ബാനറുകൾ തയ്യാറാക്കി</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>അടിസ്ഥാന വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>നിങ്ങളുടെ ബാഡ്ജിന് മുമ്പ്</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>ബയോമെട്രിക് ലോഗിൻ പരാജയപ്പെട്ടു: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>ബുക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>%s ബുക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>ഒരു മുറി ബുക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>ഇപ്പോൾ ബുക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>ബുക്ക് ചെയ്തു</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>ബുക്ക് ചെയ്തത്</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>ബുക്കിംഗ് വിശദാംശങ്ങൾ</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>ബുക്കിംഗ് ID ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>ബുക്കിംഗ് വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>ബുക്കിംഗ് വിജയകരമായി അംഗീകരിച്ചു!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>ബുക്കിംഗ് റദ്ദാക്കി</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>ബുക്കിംഗ് വിജയകരമായി സൃഷ്ടിച്ചു!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>ബുക്കിംഗ് ഫോം പാനൽ</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>ബുക്കിംഗ് കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>ബുക്കിംഗ് അറിയിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>ബുക്കിംഗ് അഭ്യർത്ഥനകൾ ഇവിടെ കാണിക്കും</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>ബുക്കിംഗ് വിജയകരമായി പുനഃക്രമീകരിച്ചു! സ്റ്റാറ്റസ് ‘അവലോകനത്തിൽ’ എന്നാക്കി മാറ്റി.</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>ബുക്കിംഗ് വിജയകരമായി പങ്കിട്ടു</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>ബുക്കിംഗ് വിജയകരമായി അപ്ഡേറ്റ് ചെയ്തു!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>ബുക്കിംഗ് വിജയകരമായി അപ്ഡേറ്റ് ചെയ്തു! സ്റ്റാറ്റസ് ‘അവലോകനത്തിൽ’ എന്നാക്കി മാറ്റി.</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>ബുക്കിംഗ്: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>ബുക്കിംഗുകൾ</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>സ്ഥാപനത്തെക്കുറിച്ചുള്ള ചെറുവിവരണം</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>നിങ്ങളുടെ പ്രശ്നത്തിന്റെ ചുരുക്കം</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>ബ്രീഫിംഗ് റൂം</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>നിങ്ങളുടെ
ക്ലയന്റുകളെ
Orvo-യിലേക്ക് കൊണ്ടുവരൂ.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>ബജറ്റ്</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>ബജറ്റ് അംഗീകരിച്ചു</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>ബജറ്റ് ചക്രം</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>ബജറ്റ് ലിസ്റ്റ്</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>ബഗ്</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>ദിവസത്തെ പരിപാടികൾ ഇവിടെ തയ്യാറാക്കുക. പ്രസിദ്ധീകരിക്കുമ്പോൾ മുറികൾ ബുക്ക് ചെയ്യപ്പെടും.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>ഏറ്റവും തിരക്കേറിയ സമയങ്ങൾ</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>ബിസിനസ്</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>മേഖല അനുസരിച്ച്</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>സി-ലെവൽ അല്ലെങ്കിൽ മാധ്യമങ്ങൾ പങ്കെടുക്കും</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>ഉടൻ വരുന്നു</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>ബുക്കിംഗ് റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>ഈ ബുക്കിംഗ് റദ്ദാക്കുക. റദ്ദാക്കേണ്ട അംഗീകൃത ബുക്കിംഗുകൾക്ക് ഇത് ഉപയോഗിക്കാം.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>റദ്ദാക്കാനുള്ള കാരണം</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>റദ്ദാക്കാനുള്ള കാരണം (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>റദ്ദാക്കി</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>കഴിഞ്ഞുപോയ തീയതി ബുക്ക് ചെയ്യാനാവില്ല</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>കഴിഞ്ഞുപോയ സമയം ബുക്ക് ചെയ്യാനാവില്ല</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>ശേഷി</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>ശേഷി: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>കാറ്റഗറി</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>കാറ്ററിംഗ് വിതരണക്കാരൻ</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>വാടകയ്ക്കെടുക്കേണ്ട കസേരകൾ</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>മാറ്റത്തിനുള്ള
അഭ്യർത്ഥന</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>പാസ്‌വേഡ് മാറ്റുക</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>വില മാറ്റുക</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>ഉന്നയിച്ച മാറ്റ അഭ്യർത്ഥനകൾ</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>സ്റ്റാറ്റസ് മാറ്റുക</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>വീണ്ടും പരിശോധിക്കുക</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>ചെക്ക്-ഇൻ</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>പൂർത്തിയായ ചെക്ക്‌ലിസ്റ്റ് ഇനങ്ങൾ</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>പുതിയ തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>ഒരു തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>ഒരു പാസ്‌വേഡ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>ഒരു മുറി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>സന്ദർശനമോ ഇന്നൊവേഷൻ എക്സ്ചേഞ്ചോ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>എൻഗേജ്മെന്റിന്റെ തരം തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>സന്ദർശന അനുഭവത്തിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>ഫിൽട്ടറുകൾ മായ്ക്കുക</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>മായ്ക്കുക</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>ബുക്ക് ചെയ്യാൻ അനുമതിയുണ്ട്. Orvo സന്ദർശനം, ഇന്നൊവേഷൻ എക്സ്ചേഞ്ച്, ഹാക്കത്തോൺ എല്ലാം ലഭ്യമാണ് — മുകളിലെ വഴി ഒരു ശുപാർശ മാത്രമാണ്, പരിധിയല്ല.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>പുനഃക്രമീകരിക്കാൻ ലഭ്യമായ ഒരു തീയതിയിൽ ക്ലിക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>ക്ലയന്റ് സന്ദർശനങ്ങൾ, എൻഗേജ്മെന്റുകൾ, ഇവന്റുകൾ — എല്ലാത്തിനും ഒരേ പ്രവേശന കവാടം.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>വിലയിരുത്തിയ ക്ലയന്റുകൾ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>അടയ്ക്കുക</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>പാനൽ അടയ്ക്കുക</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>അടച്ചു</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>കോക്ക്ടെയിൽ</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>കോഫി ബ്രേക്ക്</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>ഉടൻ വരുന്നു</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>വരാനിരിക്കുന്നവ</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>കമാൻഡ് പാലറ്റ്</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>കമ്പനിയുടെ പേര്</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>കംപ്രസ് ചെയ്ത ഫയൽ</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>കോൺഫറൻസ് റൂം</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>പുതിയ പാസ്‌വേഡ് സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>പാസ്‌വേഡ് സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>പുതിയ പാസ്‌വേഡ് സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>പാസ്‌വേഡ് സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>വില സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>സ്ഥിരീകരിച്ചു</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>%s സ്ഥിരീകരിച്ചു</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>കണക്റ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>ഒരു വാച്ച് കണക്റ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>ഉള്ളടക്കം സ്ഥലത്ത് ലോഡ് ചെയ്ത് പരീക്ഷിച്ചു</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>തുടരുക</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>ക്ലിപ്പ്ബോർഡിലേക്ക് പകർത്തി</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>പകർത്തുക</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>ലിങ്ക് പകർത്തുക</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>കോർപ്പറേറ്റ് ഇ-മെയിൽ</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>കോർപ്പറേറ്റ് ഉപയോക്തൃനാമം</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>ചെലവും സ്ഥലവും</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>ബുക്ക് ചെയ്യാനായില്ല</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>ബാഡ്ജുകൾ എക്സ്പോർട്ട് ചെയ്യാനായില്ല: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>ഡാഷ്ബോർഡ് ലോഡ് ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>ഈ ഫിൽട്ടറുകളുടെ കണക്കുകൾ ലോഡ് ചെയ്യാനായില്ല: കാണിക്കുന്നവ മുമ്പത്തെ ഫിൽട്ടറുകളുടേതാണ്.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>ഈ ഭാഗം ലോഡ് ചെയ്യാനായില്ല.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>കലണ്ടർ ഫയൽ തുറക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>കലണ്ടർ തുറക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>ബാഡ്ജുകൾ പ്രിന്റ് ചെയ്യാനായില്ല: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>സെർവറുമായി ബന്ധപ്പെടാനായില്ല.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>നിങ്ങളുടെ വിരലടയാളം വായിക്കാനായില്ല. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>സേവ് ചെയ്യാനായില്ല. നിങ്ങളുടെ കണക്ഷൻ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>സുരക്ഷിത കണക്ഷൻ സ്ഥാപിക്കാനായില്ല. നിങ്ങളുടെ ഉപകരണത്തിലെ തീയതിയും സമയവും പരിശോധിക്കുക, അല്ലെങ്കിൽ മറ്റൊരു നെറ്റ്‌വർക്ക് പരീക്ഷിക്കുക.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>സെർവറുമായി ബന്ധപ്പെടാനായില്ല. അൽപ്പസമയത്തിനകം വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>ബുക്കിംഗ് സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>ക്ഷണം സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>പുതിയ ഉപയോക്താവിനെ സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>സപ്പോർട്ട് ടിക്കറ്റ് സൃഷ്ടിക്കുക</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>സൃഷ്ടിച്ചു</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>സൃഷ്ടിച്ചത്: %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>ടിക്കറ്റ് സൃഷ്ടിക്കുന്നു...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>നിലവിലെ പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>കസ്റ്റം സോഫ്റ്റ്‌വെയർ പ്രോട്ടോടൈപ്പ്</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>ക്ലയന്റിനെ വിലയിരുത്തി</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>ഉപഭോക്തൃ ആനന്ദ നിമിഷം</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>ഡാഷ്ബോർഡ്</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>ദിവസം</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>ഉപയോഗത്തിലായിരുന്ന ദിവസങ്ങൾ</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>തീരുമാനത്തിനുള്ള ദിവസങ്ങൾ</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>പ്രൊപ്പോസലിനുള്ള ദിവസങ്ങൾ</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>ക്വട്ടേഷനുള്ള ദിവസങ്ങൾ</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>ഡീൽ സ്റ്റാറ്റസ്</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>അപകടത്തിലുള്ള ഡീൽ മൂല്യം (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>നിങ്ങൾക്ക് വേണ്ടത് അറിയിക്കുക</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>നിങ്ങളുടെ ടീമിന് വേണ്ടത് നിങ്ങളുടെ ചെലവ് എസ്റ്റിമേറ്റ് സഹിതം അറിയിക്കുക. മാർക്കറ്റിംഗ് വിലകൾ സ്ഥിരീകരിച്ച് പ്രൊപ്പോസൽ അവതരിപ്പിക്കും.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>അക്കൗണ്ട് ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ഉപയോക്താവിനെ ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>അക്കൗണ്ട് ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>പിന്നീട്</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>രൂപകൽപ്പന ചെയ്ത ആഖ്യാനം, പൊതു ടെംപ്ലേറ്റ് അല്ല.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>നിങ്ങളുടെ പ്രശ്നത്തിന്റെ വിശദമായ വിവരണം</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>വിശദാംശങ്ങൾ</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>വിലയിരുത്തൽ ശരിയായോ?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>ഭക്ഷണ നിയന്ത്രണങ്ങൾ ശേഖരിച്ചു</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ഉപേക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>ബുക്കിംഗ് ഉപേക്ഷിക്കണോ?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>വ്യത്യസ്ത ക്ലയന്റുകൾ, അവരുടെ ഏറ്റവും പുതിയ സന്ദർശനം അനുസരിച്ച്.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>അടുത്ത മീറ്റിംഗിൽ ഉയർന്ന സ്കോറിനായി നിർബന്ധിക്കരുത്. പോരായ്മകളെ ചർച്ചയ്ക്കുള്ള സൂചനകളായി ഉപയോഗിക്കുക.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ഡോക്യുമെന്റ്</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>APK നേരിട്ട് ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>ഫയൽ ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>എല്ലാം ഡൗൺലോഡ് ചെയ്യുക (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>ഡൗൺലോഡ് പരാജയപ്പെട്ടു: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>നിങ്ങളുടെ പ്ലാറ്റ്‌ഫോമിനായി ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>ഇൻസ്റ്റാളർ ഡൗൺലോഡ് ചെയ്യുക (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>tar.gz ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>ഡൗൺലോഡ് ചെയ്തു: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>%s ഡൗൺലോഡ് ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>ഡോക്യുമെന്റ് ഡൗൺലോഡ് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>ഒരു .ics ഫയൽ ഡൗൺലോഡ് ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>ദൈർഘ്യം</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>എൻഗേജ്മെന്റ് · തീയതി</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>ഓരോ വിഭാഗവും സ്വന്തം ഭാഗം അവലോകനം ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>ഓരോ വിഭാഗവും സ്വന്തം ഭാഗം അവലോകനം ചെയ്യുന്നു. ഇനിയും ബാക്കിയുള്ളവരെ ഓർമ്മിപ്പിക്കുക.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>എഡിറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>തിരുത്തൽ ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>തിരുത്തൽ ആവശ്യപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>മുറി ബുക്കിംഗ് എഡിറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>ബ്ലോക്ക് എഡിറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>വിവരങ്ങൾ എഡിറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>തിരുത്തൽ ആവശ്യപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>തിരുത്തൽ വിജയകരമായി ആവശ്യപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>പ്രയത്നം സിസ്റ്റം അളക്കുന്നു, ഗുണനിലവാരം ഇവന്റിന് ശേഷമുള്ള റേറ്റിംഗുകളിൽ നിന്ന്.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ഇ-മെയിൽ</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>ഇ-മെയിൽ (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>ഇ-മെയിൽ ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>ഇ-മെയിൽ*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>ഇമോജി</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>ജീവനക്കാരുടെ ID</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>ജീവനക്കാരുടെ ID ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>പ്രവർത്തനക്ഷമമാക്കുക</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>അവസാന സമയം</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>അവസാന സമയം</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>അവസാന സമയം ആരംഭ സമയത്തിന് ശേഷമായിരിക്കണം</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>അവസാനിക്കുന്നത്</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>എൻഗേജ്മെന്റ്</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>എൻഗേജ്മെന്റ് വിശദാംശങ്ങൾ</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>എൻഗേജ്മെന്റ് തരം</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>എൻഗേജ്മെന്റ് സ്ഥിരീകരിച്ചു</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>എൻഗേജ്മെന്റുകൾ</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>എൻഗേജ്മെന്റുകൾ, ഇവന്റുകൾ, മുറി ബുക്കിംഗുകൾ ഒരേ അക്ഷത്തിൽ.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>കുറഞ്ഞത് 1 എന്ന അളവ് നൽകുക.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>സാധുവായ ഒരു ഇ-മെയിൽ നൽകുക</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>സാധുവായ ഒരു വില നൽകുക.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>പുതിയ പാസ്‌വേഡ് നൽകുക</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>സ്ഥാപനത്തിന്റെ/കമ്പനിയുടെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>നിങ്ങളുടെ ജീവനക്കാരുടെ ID നൽകുക</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>നിങ്ങളുടെ മുഴുവൻ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>നിങ്ങളുടെ പാസ്‌വേഡ് നൽകുക</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>എന്റർപ്രൈസ് സൊല്യൂഷൻ</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>ആധുനിക ഓഫീസുകൾക്കായുള്ള എന്റർപ്രൈസ് നിലവാരമുള്ള ഷെഡ്യൂളിംഗ് സംവിധാനം.
സന്ദർശനങ്ങൾ, മുറി ബുക്കിംഗുകൾ, ശേഷി എന്നിവ എല്ലാ പ്ലാറ്റ്‌ഫോമുകളിലും
തത്സമയ അറിയിപ്പുകളോടെ കൈകാര്യം ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>ഓഡിയോ പ്ലേ ചെയ്യുന്നതിൽ പിശക്</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>പിശക്</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>ബുക്കിംഗ് ലോഡ് ചെയ്യുന്നതിൽ പിശക്</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>ബുക്കിംഗുകൾ ലോഡ് ചെയ്യുന്നതിൽ പിശക്</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>ബുക്കിംഗ് അംഗീകരിക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>ബുക്കിംഗ് റദ്ദാക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>ലിങ്ക് പകർത്തുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>ബുക്കിംഗ് സൃഷ്ടിക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>ടിക്കറ്റ് സൃഷ്ടിക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>അജണ്ട ലോഡ് ചെയ്യുന്നതിൽ പിശക്</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>ലഭ്യത ലോഡ് ചെയ്യുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>ഡ്രാഫ്റ്റ് ലോഡ് ചെയ്യുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>അറിയിപ്പുകൾ ലോഡ് ചെയ്യുന്നതിൽ പിശക്</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>മുറികൾ ലോഡ് ചെയ്യുന്നതിൽ പിശക്</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>ഡൗൺലോഡ് ലിങ്ക് തുറക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>ഫയൽ തിരഞ്ഞെടുക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>തിരുത്തൽ ആവശ്യപ്പെടുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>പുനഃക്രമീകരണം ആവശ്യപ്പെടുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>ബുക്കിംഗ് പുനഃക്രമീകരിക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>GIF അയയ്ക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>സന്ദേശം അയയ്ക്കുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>പങ്കിടുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>ബുക്കിംഗ് അപ്ഡേറ്റ് ചെയ്യുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>സ്റ്റാറ്റസ് അപ്ഡേറ്റ് ചെയ്യുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>ഫയലുകൾ അപ്‌ലോഡ് ചെയ്യുന്നതിൽ പിശക്: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>പിശക്: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>ഏകദേശ ചെലവ് (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>എസ്റ്റിമേറ്റ് ചെയ്ത യൂണിറ്റ് ചെലവ് (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>ഇവന്റ്</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>ഇവന്റ് &amp; ഡീൽ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>ഇവന്റ് തരം</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>ഇവന്റ് നിങ്ങളുടെ കലണ്ടറിൽ വിജയകരമായി ചേർത്തു!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Orvo-യിലെ ഇവന്റ്</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>ഇവന്റ് ദിവസം</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>ഇവന്റ് ദിവസങ്ങൾ</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>ഇവന്റിന്റെ പേര് ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>ഇവന്റ് വിഷ്വൽ ഐഡന്റിറ്റി</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>ഇവന്റുകൾ</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>ഇവന്റുകളും മുറി ബുക്കിംഗുകളും അടുത്തടുത്ത്.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>ഓരോ ബ്ലോക്കിനും ഒരു പേര് വേണം.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>ഓരോ ടീമും തങ്ങൾക്ക് വേണ്ടത് അറിയിക്കുന്നു; നിങ്ങൾ വിലകൾ സ്ഥിരീകരിച്ച് പ്രൊപ്പോസൽ അവതരിപ്പിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>ഒരു വിഭാഗം പൂർത്തിയാകുന്നതിന് മുമ്പ് അതിലെ എല്ലാവരും ഒപ്പിടണം.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>എല്ലാം</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Orvo-യിലെ എല്ലാം</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>നിങ്ങളുടെ ക്യൂവിലുള്ള എല്ലാത്തിനും ഒപ്പിട്ടുകഴിഞ്ഞു.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Excel സ്പ്രെഡ്ഷീറ്റ്</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>പ്രതീക്ഷിക്കുന്ന ഫലങ്ങൾ നിർവചിച്ചു</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>ആവശ്യപ്പെട്ട അനുഭവങ്ങൾ.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>നിർമ്മിക്കേണ്ട അനുഭവങ്ങൾ: പ്രോട്ടോടൈപ്പുകൾ, ഇമ്മേഴ്സീവ്, വീഡിയോ, ഡെമോകൾ.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>നൽകേണ്ട അനുഭവങ്ങൾ</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>കാലഹരണപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>കാലഹരണപ്പെടുന്നത്</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>7 ദിവസത്തിനുള്ളിൽ കാലഹരണപ്പെടും</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>എന്താണ് തിരുത്തേണ്ടതെന്ന് വിശദീകരിക്കുക...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>പുനഃക്രമീകരണം എന്തുകൊണ്ട് ആവശ്യമാണെന്ന് വിശദീകരിക്കുക...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>ഈ ബുക്കിംഗ് എന്തുകൊണ്ട് റദ്ദാക്കുന്നുവെന്ന് വിശദീകരിക്കുക...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>ബാഹ്യ പങ്കാളി</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>അധിക സ്ക്രീനുകൾ അല്ലെങ്കിൽ പ്രൊജക്ടറുകൾ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>മുറി ബുക്ക് ചെയ്യാനായില്ല: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>ഓഡിയോ ഡൗൺലോഡ് ചെയ്യാനായില്ല</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>PDF ലോഡ് ചെയ്യാനായില്ല: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>ചിത്രം ലോഡ് ചെയ്യാനായില്ല</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>ചോദ്യാവലി ലോഡ് ചെയ്യാനായില്ല</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>ഡോക്യുമെന്റ് തുറക്കാനായില്ല: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>ബുക്കിംഗ് പങ്കിടാനായില്ല</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>ഡൗൺലോഡ് ആരംഭിക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>%s അപ്‌ലോഡ് ചെയ്യാനായില്ല</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>%s അപ്‌ലോഡ് ചെയ്യാനായില്ല: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>എന്തെങ്കിലും പരാജയപ്പെട്ടാൽ ബദൽ തയ്യാർ</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>ഫീച്ചർ അഭ്യർത്ഥന</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>ഫീച്ചറുകളാൽ സമ്പന്നം</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>ഇവന്റിന് ശേഷമുള്ള ഫീഡ്‌ബാക്ക് ഓരോ വിഭാഗത്തിനും പ്രത്യേകമായി ലഭിക്കും — ആ ദിവസത്തെ സ്വന്തം പങ്കിനെക്കുറിച്ച് ഓരോ ടീമും അറിയും.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ഫയൽ</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>ഫയൽ വളരെ വലുതാണ്. പരമാവധി വലുപ്പം %sMB ആണ്</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>ഫയൽ തരം: %s
വലുപ്പം: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ഫയലുകൾ</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>ടെസ്റ്റിംഗിനായി പൂരിപ്പിക്കുക</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>മാതൃകാ ഡാറ്റ ഉപയോഗിച്ച് പൂരിപ്പിക്കുക</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>ഫിൽട്ടറുകൾ</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>മുമ്പത്തെ വോയ്സ് സന്ദേശം പൂർത്തിയാക്കുന്നു…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>വോയ്സ് സന്ദേശം പൂർത്തിയാക്കുന്നു…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>ആദ്യ മറുപടി</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>തീയതി തിരഞ്ഞെടുക്കുന്നതിന് മുമ്പ് അഞ്ച് ചോദ്യങ്ങൾ. ക്ലയന്റിനെ അംഗീകരിക്കുകയോ നിരസിക്കുകയോ അല്ല ലക്ഷ്യം — ശരിയായ തുടക്ക വേഗം തിരഞ്ഞെടുക്കുകയാണ്.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>ഭക്ഷണവും പാനീയങ്ങളും</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>നാല് മുറികൾ,
മണിക്കൂർ
അടിസ്ഥാനത്തിൽ.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>ദിവസം മുഴുവൻ ഒഴിവ്</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>ഇപ്പോൾ ഒഴിവ്</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>ആദ്യ ആവശ്യം മുതൽ പ്രൊപ്പോസൽ വരെ.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>മുഴുവൻ പേര്</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>മുഴുവൻ പേര് (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>മുഴുവൻ പേര്*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>ഫണ്ടിംഗ്</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>ഫർണിച്ചറും ഉപകരണങ്ങളും</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>ഗിവ്‌എവേകൾ സ്റ്റോക്കിൽ</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>തിരികെ പോകുക</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>ഇത് ആ വ്യക്തിക്ക് സന്ദേശമായി ലഭിക്കും.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>മനസ്സിലായി</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>പച്ച എന്നാൽ ഒഴിവ്. ഓറഞ്ച് എപ്പോൾ വരെ എന്ന് കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>ക്ലയന്റ് എന്തെങ്കിലും നിർമ്മിക്കുന്ന ഗൈഡഡ് സെഷൻ.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>ഹാക്കത്തോൺ</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>ഹാക്കത്തോൺ (മുഴുവൻ ദിവസം)</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>ഹാൻഡ്‌സ്-ഓൺ വർക്ക്‌ഷോപ്പ്</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>ഹാർഡ്‌വെയർ പരിശോധിച്ചു (ഓഡിയോ, വീഡിയോ, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>പാസ്‌വേഡ് മറയ്ക്കുക</translation>
    </message>
    <message>
        <source>High</source>
        <translation>ഉയർന്നത്</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>ഹോട്ടൽ ബുക്ക് ചെയ്തു</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>തുറന്നിരിക്കുന്ന സമയത്തിൽ ബുക്ക് ചെയ്ത മണിക്കൂറുകളുടെ അനുപാതം.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>ഒരു അഭ്യർത്ഥന എങ്ങനെ ഇവന്റായി മാറുന്നു</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>ഓരോ ടീമും എങ്ങനെ പ്രവർത്തിച്ചു?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>എത്ര കിറ്റുകൾ</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>എത്ര ഭക്ഷണം</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>എത്ര പേർ</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>എത്ര?</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>വിലയിരുത്തപ്പെടുന്ന ക്ലയന്റുകൾ എത്രത്തോളം തയ്യാറാണ്.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>വിലയിരുത്തിയ ക്ലയന്റുകളുടെ ഫലങ്ങൾ.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>സ്ഥലം എങ്ങനെ ഉപയോഗിക്കുന്നു</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>ഇത് എത്ര അടിയന്തരമാണ്</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>നിങ്ങളുടെ പേര് എങ്ങനെ കാണിക്കണം</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>ഞാൻ സമ്മതിക്കുന്നു, എന്റെ ബാഡ്ജ് കാണിക്കുക</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>വേണ്ട, താൽപ്പര്യമില്ല</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>ചിത്രം</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>ചിത്രം 10MB-യിൽ കുറവായിരിക്കണം</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>ഇമ്മേഴ്സീവ് റൂം: പ്രൊജക്ഷൻ, ശബ്ദം, ഇന്ററാക്ഷൻ.</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>ഇമ്മേഴ്സീവ് അനുഭവം</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>മെച്ചപ്പെടുത്തൽ</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>പുരോഗമിക്കുന്നു</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>അവലോകനത്തിലാകാൻ കാരണം</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>പ്രൊപ്പോസലിൽ ഉൾപ്പെടുത്തി</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>ഉപയോഗത്തിൽ</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>നിഷ്ക്രിയം</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>വിവരങ്ങൾ തിരുത്തി</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>ഓരോ ടീമിനുമുള്ള പ്രാരംഭ പ്രൊപ്പോസൽ</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>ഇന്നൊവേഷൻ എക്സ്ചേഞ്ച്</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>ഇന്നൊവേഷൻ എക്സ്ചേഞ്ച് (7 മണിക്കൂർ)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>ഇന്റഗ്രിറ്റി പരിശോധന പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>ആന്തരികം</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>ആന്തരിക കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>അസാധുവായ ഇ-മെയിൽ</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>അസാധുവായ സമയം.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>ക്ഷണം വിജയകരമായി സൃഷ്ടിച്ചു!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>ക്ഷണ ലിങ്ക് ക്ലിപ്പ്ബോർഡിലേക്ക് പകർത്തി!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>ക്ഷണങ്ങൾ</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>ഇത് ഒരിക്കലും വിൽക്കില്ല; ഏത് സമയത്തും ഇത് നീക്കം ചെയ്യാൻ നിങ്ങൾക്ക് ഞങ്ങളോട് ആവശ്യപ്പെടാം.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>ഇത് നിങ്ങളുടെ കോർപ്പറേറ്റ് ഇ-മെയിലിന്റെ ആദ്യ ഭാഗമാണ് — @-ന് മുമ്പുള്ളതെല്ലാം.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>ഇനിയും വില നിശ്ചയിക്കാത്ത ഇനങ്ങൾ</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>%s-ന് ചേർന്നു</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>നിങ്ങൾക്ക് ഇതിനകം അറിയാവുന്നത് മാത്രം സൂചിപ്പിക്കുക. പിന്നീട് ഓരോ ടീമും നിങ്ങളോടൊപ്പം ഇത് വിശദമായ പ്ലാനാക്കി മാറ്റും — ഇവിടെ കണക്കുകളോ വിതരണക്കാരോ ആവശ്യമില്ല.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>ഇപ്പോൾ</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>എഡിറ്റിംഗ് തുടരുക</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>ബാഡ്ജ് എപ്പോഴും കാണാവുന്ന വിധം ധരിക്കുക</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>കീബോർഡ് കുറുക്കുവഴികൾ</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>കിയോസ്ക്</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>ലേഔട്ട് നിശ്ചയിച്ചു</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>ഒഴിവാക്കി</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>അക്ഷരങ്ങൾ, അക്കങ്ങൾ, കുത്തുകൾ, ഹൈഫൻ, അണ്ടർസ്കോർ എന്നിവ മാത്രം</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>ലിങ്ക് ക്ലിപ്പ്ബോർഡിലേക്ക് പകർത്തി</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>ലൈവ് പ്രോഡക്റ്റ് ഡെമോ</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>കൂടുതൽ ലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>കൂടുതൽ ലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>ലഭ്യമായ സമയങ്ങൾ ലോഡ് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>പ്രാദേശിക ഗതാഗതം ഏർപ്പാടാക്കി</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>സ്ഥലം</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ലോഗൗട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ലോഗിൻ ചെയ്യുക</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>ലോജിസ്റ്റിക്സ്</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>ലോജിസ്റ്റിക്സ് വിശദാംശങ്ങൾ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ലോഗൗട്ട്</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് അജണ്ട നോക്കുക.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് വിഭാഗത്തിന്റെ അംഗീകാരം നോക്കുക.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>ഇതിനിടെ മറ്റൊരാൾ ഈ ചെക്ക്‌ലിസ്റ്റ് സേവ് ചെയ്തു. ഇപ്പോൾ അവരുടെ മാറ്റങ്ങൾ നിങ്ങളുടേതിനൊപ്പം കാണിക്കുന്നു: പരിശോധിച്ച് വീണ്ടും സേവ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് ബുക്കിംഗിന്റെ സ്റ്റാറ്റസ് നോക്കുക.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് ബജറ്റ് നോക്കുക.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>ഇത് ഇതിനകം സേവ് ചെയ്തിരുന്നു: ബജറ്റിൽ ഇത് കാണാം, ഒന്നും വീണ്ടും അയച്ചില്ല.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>മറ്റൊന്ന് അയയ്ക്കുന്നതിന് മുമ്പ് ക്ഷണങ്ങളുടെ പട്ടിക നോക്കുക.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>വീണ്ടും ബുക്ക് ചെയ്യുന്നതിന് മുമ്പ് ആ ദിവസത്തെ മുറിയുടെ ബുക്കിംഗുകൾ നോക്കുക.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>വീണ്ടും മാറ്റുന്നതിന് മുമ്പ് ടിക്കറ്റിന്റെ സ്റ്റാറ്റസ് നോക്കുക.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് ഉപയോക്താവിന്റെ വിവരങ്ങൾ നോക്കുക.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>വാച്ച് നോക്കുക: കോഡ് സ്വീകരിച്ചാലുടൻ അത് സൈൻ ഇൻ ചെയ്യും.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് നിങ്ങളുടെ പ്രൊഫൈൽ നോക്കുക.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>കുറഞ്ഞത്</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>ഉച്ചഭക്ഷണം</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>റോളുകൾ നിയന്ത്രിക്കുക</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>മാനേജർ</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>എല്ലാം വായിച്ചതായി അടയാളപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>എല്ലാം വായിച്ചതായി അടയാളപ്പെടുത്തുക</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>മാർക്കറ്റിംഗ്</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>അന്തിമ വില മാർക്കറ്റിംഗ് സ്ഥിരീകരിക്കും.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>സാമഗ്രികൾ</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>പരമാവധി: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>പരമാവധി 6 ഫയലുകൾ അനുവദനീയം</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>ബാഹ്യ പങ്കാളിയോ ഉപകരണങ്ങളോ വേണ്ടിവന്നേക്കാം</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ഇടത്തരം</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>മെനു</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>സന്ദേശം</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>സന്ദേശം (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>മെറ്റാഡാറ്റ</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>കുറഞ്ഞത് 8 അക്ഷരങ്ങൾ</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>ആവശ്യമായ ബുക്കിംഗ് വിവരങ്ങൾ ലഭ്യമല്ല</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>മാസം</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>രാവിലെ</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>ഏറ്റവും കൂടുതൽ വരുന്നവർ</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>ഏറ്റവും കൂടുതൽ ആവശ്യപ്പെട്ടവ</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>ഒന്നിലധികം ദിവസത്തെ സഹകരണ ഹാക്കത്തോൺ ഇവന്റ്</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>5 ആഴ്ചത്തെ തയ്യാറെടുപ്പോടെയുള്ള ഒന്നിലധികം ദിവസത്തെ ഇന്നൊവേഷൻ സെഷൻ</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>കുറഞ്ഞത് 1 ആയിരിക്കണം</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>വലിയക്ഷരം, ചെറിയക്ഷരം, അക്കം, പ്രത്യേക ചിഹ്നം എന്നിവ ഉൾപ്പെടുത്തണം</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>എന്റെ വിഭാഗം</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>എന്റെ ബുക്കിംഗുകൾ</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>എന്റെ വിഭാഗം</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>എന്റെ വാച്ച്</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>തിരുത്തൽ ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>പുനഃക്രമീകരണം ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>അംഗീകരിച്ചില്ല</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>ഇപ്പോൾ</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>ടീം തിരിച്ചുള്ള NPS-ഉം പ്രയത്നവും</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>പേര് ശൂന്യമായിരിക്കരുത്</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>പേര് ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>പേരിൽ കുറഞ്ഞത് 2 അക്ഷരങ്ങൾ വേണം</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>പേര് അല്ലെങ്കിൽ സ്ക്വാഡ്</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>ഇവന്റിനുള്ള പേര്, കീ വിഷ്വൽ, പ്രയോഗിച്ച ഭാഗങ്ങൾ.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>പുനഃക്രമീകരണം
ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>ബാഹ്യ പങ്കാളി ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>%s പ്രവൃത്തി ദിവസം മുൻകൂട്ടി അറിയിക്കണം. ആദ്യം ലഭ്യമായത്: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>ബാഹ്യ പങ്കാളി വേണം</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>തിരുത്തൽ ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>ഭക്ഷണമോ പാനീയമോ വേണം</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>അച്ചടിച്ച സാമഗ്രികളോ ഗിവ്‌എവേകളോ വേണം</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>പുനഃക്രമീകരണം ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>സാധാരണ മുറികൾക്കപ്പുറം സ്ഥലം വേണം</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>പുതിയ ബുക്കിംഗ്</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>പുതിയ ക്ഷണം</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>പുതിയ അറിയിപ്പ്</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>പുതിയ പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>പുതിയ അഭ്യർത്ഥനകൾ</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>പുതിയ ടിക്കറ്റ്</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>പുതിയ ടിക്കറ്റ്</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>പുതിയ ഉപയോക്താവ്</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>പുതിയ കോഡ്</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>പുതിയ പാസ്‌വേഡിൽ കുറഞ്ഞത് 8 അക്ഷരങ്ങൾ വേണം</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>പുതിയ അഭ്യർത്ഥന</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>അടുത്തത്</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>അടുത്ത ബാഡ്ജ്</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>അടുത്ത മാസം</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>അടുത്ത ഘട്ടങ്ങൾ ആസൂത്രണം ചെയ്തു</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>അടുത്ത തവണ, പാസ്‌വേഡ് ടൈപ്പ് ചെയ്യുന്നതിന് പകരം ഒരു സ്പർശനത്തിലൂടെ പ്രവേശിക്കുക.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>അടുത്തത്</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>അടുത്ത ആഴ്ച</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>വിളിപ്പേര് (ലോഗിൻ)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>വിളിപ്പേര് ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>വിളിപ്പേരിൽ കുറഞ്ഞത് 2 അക്ഷരങ്ങൾ വേണം</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>ഇതുവരെ ബുക്കിംഗുകളൊന്നുമില്ല</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>QARN അക്കൗണ്ട് സജ്ജമാക്കിയിട്ടില്ല — പ്രൊപ്പോസൽ അയയ്ക്കാൻ ആരുമില്ല.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>ഇതുവരെ അക്കൗണ്ട് ഇല്ലേ? ആക്‌സസ് അഭ്യർത്ഥിക്കുക</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>പ്രവർത്തന ലോഗുകളൊന്നും കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>ഈ കാലയളവിൽ അജണ്ടയൊന്നും പ്രസിദ്ധീകരിച്ചിട്ടില്ല.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>ഇതുവരെ അജണ്ടയില്ല.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>ഈ കാലയളവിൽ ഇതുവരെ വിലയിരുത്തൽ ഡാറ്റയില്ല.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>ഇതുവരെ ആരെയും ചേർത്തിട്ടില്ല. സന്ദർശകരുടെ വിവരങ്ങൾ ചേർക്കാൻ &quot;പങ്കെടുക്കുന്നയാളെ ചേർക്കുക&quot; ക്ലിക്ക് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>ഇതുവരെ ആരും രജിസ്റ്റർ ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>ഈ തീയതിയിൽ ഒഴിവുള്ള സമയങ്ങളില്ല</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>ഈ ഉപകരണത്തിൽ ബയോമെട്രിക്സ് ഒന്നും എൻറോൾ ചെയ്തിട്ടില്ല.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>വാരാന്ത്യങ്ങളിൽ ബുക്കിംഗ് ഇല്ല</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>ഈ കാലയളവിൽ ബജറ്റ് ഇല്ല.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>സെർവറുമായി കണക്ഷനില്ല. നിങ്ങളുടെ സെഷനും ജോലിയും നിലനിർത്തിയിട്ടുണ്ട്.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>ഇതുവരെ സംഭാഷണങ്ങളില്ല</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>ഈ കാലയളവിലേക്ക് ഇതുവരെ ഡാറ്റയില്ല.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>ഇതുവരെ തീരുമാനമില്ല.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>ഇവന്റുകളില്ല</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>ഈ മാസം ഇവന്റുകളില്ല</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>ഇതുവരെ ചരിത്രമില്ല</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>ഇന്റർനെറ്റ് കണക്ഷനില്ല. നിങ്ങളുടെ Wi-Fi അല്ലെങ്കിൽ മൊബൈൽ ഡാറ്റ പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>ക്ഷണങ്ങളൊന്നും കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>മൈക്രോഫോൺ ഇല്ല</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>ഇന്ന് ഇനി ഒഴിവുള്ള സമയമില്ല</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>കൂടുതൽ അറിയിപ്പുകളില്ല</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>അറിയിപ്പുകളില്ല</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>ഇവന്റിന് ശേഷമുള്ള റേറ്റിംഗുകൾ ഇതുവരെയില്ല.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>ചോദ്യാവലി ഉത്തരങ്ങളൊന്നും ലഭ്യമല്ല</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>ഇതുവരെ മറുപടികളില്ല.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>മുറിയില്ല</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>ഈ കാലയളവിൽ ടിക്കറ്റുകളില്ല.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>ഇതുവരെ ടിക്കറ്റുകളില്ല</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>ഈ തീയതിയിൽ സമയങ്ങളൊന്നും ലഭ്യമല്ല</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>ഉപയോക്താക്കളെ കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>ഈ വിഭാഗത്തിന് ഇതുവരെ ആരെയും നിയോഗിച്ചിട്ടില്ല — അത് നൽകാൻ ഒരു അഡ്മിനോട് ആവശ്യപ്പെടുക.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>അംഗീകരിച്ചില്ല</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>ആവശ്യമില്ല</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>അംഗീകരിച്ചില്ല</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ഇപ്പോൾ വേണ്ട</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>ഇതുവരെ അയച്ചിട്ടില്ല</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>വ്യക്തമാക്കിയിട്ടില്ല</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>ഇതുവരെ ഒന്നും അറിയിച്ചിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>ഇവിടെ ഇതുവരെ ഒന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>ഈ കാലയളവിൽ ഒന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>പൊരുത്തപ്പെടുന്ന ഒന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>ഇന്ന് ഒന്നും ഷെഡ്യൂൾ ചെയ്തിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>ഇന്ന് ഒന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>നിങ്ങൾക്കായി ഒന്നും കാത്തിരിക്കുന്നില്ല.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>അറിയിപ്പ് ഇല്ലാതാക്കി</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>അറിയിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>പുതിയ പതിപ്പ് ലഭ്യമാണ്</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>പുതിയ പതിപ്പ്:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>പുതിയ പതിപ്പ് ലഭ്യമാണ്!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>പുതിയതെന്ത്:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>ലക്ഷ്യം / താൽപ്പര്യം</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Orvo-യിലെ ലക്ഷ്യം / താൽപ്പര്യം (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>അവയിൽ അംഗീകരിച്ചവ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ഓഫ്‌ലൈൻ</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>ചേർത്തുകഴിഞ്ഞാൽ, ആ സമയം നിങ്ങൾ തിരക്കിലാണെന്ന് കലണ്ടർ കാണിക്കും.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>ഓരോ വ്യക്തിക്കും ഒരു ആക്‌സസ് ബാഡ്ജ് സൃഷ്ടിക്കും.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>ഒരൊറ്റ ആപ്പ്, എല്ലാ ഉപകരണങ്ങളിലും. എല്ലാ പ്ലാറ്റ്‌ഫോമുകളിലും തടസ്സമില്ലാത്ത സമന്വയം.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>ഒരു ചെറിയക്ഷരം</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>ഒരു അക്കം</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>ഓരോ വിഭാഗത്തിൽ നിന്നും ഒരാൾ ഒപ്പിടുന്നു</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>ഒരു പ്രത്യേക ചിഹ്നം</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>ഒരു വലിയക്ഷരം</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>ഒറ്റത്തവണ പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>ഇപ്പോഴും ഒഴിവുള്ള ദിവസങ്ങൾ മാത്രമേ തിരഞ്ഞെടുക്കാനാകൂ.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>അക്ഷരങ്ങൾ, അക്കങ്ങൾ, കുത്തുകൾ, അണ്ടർസ്കോറുകൾ എന്നിവ മാത്രം</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>നിങ്ങളുടെ കോർപ്പറേറ്റ് ഇ-മെയിലിൽ @-ന് മുമ്പുള്ള ഭാഗം മാത്രം.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>തുറന്നിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Orvo Desk തുറക്കുക</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>നിങ്ങളുടെ ഫോണിൽ Orvo Desk തുറന്ന് നൽകുക</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>ഒരു ടിക്കറ്റ് തുറന്നാൽ സപ്പോർട്ട് ടീം ഇവിടെ മറുപടി നൽകും.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>ബാഡ്ജ് തുറക്കുക</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>അറിയിപ്പ് തുറക്കുക</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>നിങ്ങളുടെ വാച്ചിൽ ആപ്പ് തുറന്ന്, അത് കാണിക്കുന്ന കോഡ് ടൈപ്പ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>സേവ് ചെയ്യാൻ തയ്യാറായി തുറക്കും.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>ഓപ്ഷണൽ</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>ഓപ്ഷണൽ. എന്താണ് നിർമ്മിച്ച് കാണിക്കുക എന്നതിന്റെ പൂർണ്ണ പ്രൊപ്പോസലുമായി ടെക് &amp; ഡിസൈൻ മറുപടി നൽകും.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>അല്ലെങ്കിൽ പുതുക്കാൻ താഴേക്ക് വലിക്കുക</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>സ്ഥാപനം</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>സ്ഥാപനത്തിന്റെ വിവരണം (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>സ്ഥാപനത്തിന്റെ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>സ്ഥാപനത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>സ്ഥാപനത്തിന്റെ തരം</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>സ്ഥാപനത്തിന്റെ പേര് ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Orvo ആക്‌സസ് ടിക്കറ്റ്
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | എന്റർപ്രൈസ് ഓഫീസ് സന്ദർശന ഷെഡ്യൂളിംഗ് സംവിധാനം</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Orvo ഫിറ്റ് വിലയിരുത്തൽ</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo Innovation Hub · São Paulo</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>Orvo സന്ദർശനം</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Orvo സന്ദർശനം (2-4 മണിക്കൂർ)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Orvo സന്ദർശനം ഒരു രാവിലെയോ ഉച്ചതിരിഞ്ഞോ എടുക്കും; അതിന് മുമ്പും ശേഷവും തയ്യാറെടുപ്പിനും അഴിച്ചുമാറ്റലിനും സമയം നീക്കിവയ്ക്കും. ഇന്നൊവേഷൻ എക്സ്ചേഞ്ചും ഹാക്കത്തോണും ദിവസങ്ങളോളം നീളും.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>മറ്റുള്ളവ</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>മറ്റ് സമയങ്ങൾ</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>ഫലങ്ങൾ</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>%s-%s സമയത്തിന് പുറത്ത്. ഇത് സാധ്യമാണ്, ടീം അറിഞ്ഞിരിക്കണം എന്ന് മാത്രം.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>പ്രവർത്തന സമയത്തിന് പുറത്ത് (08:00–19:00).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>കാലക്രമേണ</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF ഡോക്യുമെന്റ്</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>അവലോകനം കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>പാർക്കിംഗ് റിസർവ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>പങ്കാളി</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>പങ്കാളി, അറിയാമെങ്കിൽ</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>ഈ പാസ്‌വേഡ് %s-ന് കൈമാറുക. ഇത് ഇപ്പോൾ മാത്രമേ കാണിക്കൂ, പിന്നീട് വീണ്ടെടുക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>പാസ്‌വേഡ് വിജയകരമായി മാറ്റി!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>പാസ്‌വേഡ് എല്ലാ നിബന്ധനകളും പാലിക്കുന്നില്ല</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>പാസ്‌വേഡ് ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>പാസ്‌വേഡിൽ കുറഞ്ഞത് 8 അക്ഷരങ്ങൾ വേണം</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>പാസ്‌വേഡിൽ വലിയക്ഷരം, ചെറിയക്ഷരം, അക്കം, പ്രത്യേക ചിഹ്നം എന്നിവ ഉൾപ്പെടെ കുറഞ്ഞത് 8 അക്ഷരങ്ങൾ വേണം</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>പാസ്‌വേഡിൽ കുറഞ്ഞത് ഒരു വലിയക്ഷരം, ഒരു ചെറിയക്ഷരം, ഒരു അക്കം, ഒരു പ്രത്യേക ചിഹ്നം എന്നിവ വേണം</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>പാസ്‌വേഡ് വിജയകരമായി റീസെറ്റ് ചെയ്തു!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>പാസ്‌വേഡ് വിജയകരമായി സജ്ജമാക്കി</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>പാസ്‌വേഡുകൾ പൊരുത്തപ്പെടുന്നില്ല</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>മുഴുവൻ ഇ-മെയിലും പേസ്റ്റ് ചെയ്യാം — @-ന് ശേഷമുള്ള ഭാഗം സ്വയം ഒഴിവാക്കപ്പെടും.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>തീർപ്പാക്കാനുണ്ട്</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>അംഗീകാരം കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>അംഗീകാരം കാത്തിരിക്കുന്നവ (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>പുറത്തുനിന്ന് ആളുകൾ വരുന്നു</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>ഉൾപ്പെട്ട Tech &amp; Design അംഗങ്ങൾ</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>യാത്ര ചെയ്യുന്നവർ</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>ഫോർമാറ്റ് അനുസരിച്ച്, നിരസിച്ച ഇനങ്ങൾ ഒഴികെ.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>കാലയളവ്</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>ഫോട്ടോ</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>ഫോട്ടോഗ്രാഫർ അല്ലെങ്കിൽ വീഡിയോഗ്രാഫർ ബുക്ക് ചെയ്തു</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>സന്ദർശന വേളയിൽ മുറികളിലും അനുഭവ സെഷനുകളിലും ഫോട്ടോകൾ എടുക്കും.</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>ഭൗതിക മോക്കപ്പ് അല്ലെങ്കിൽ മോഡൽ</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>ആളുകൾക്ക് തൊടാനും നീക്കാനും കളിക്കാനും കഴിയുന്ന ഭൗതിക സജ്ജീകരണം.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>ഒരു തീയതി തിരഞ്ഞെടുക്കുക, ക്ലയന്റിനെക്കുറിച്ച് വിവരിക്കുക, അംഗീകാരത്തിനായി കാത്തിരിക്കുക. തുടർന്ന് പങ്കെടുക്കുന്ന ഓരോരുത്തർക്കും ഒരു ബാഡ്ജ് പ്രിന്റ് ചെയ്യുക — QR കോഡും ലാനിയാർഡിനുള്ള ദ്വാര അടയാളവും ഉൾപ്പെടെ.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>ഒരു ദിവസം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>പുതിയ തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>പുതിയ സമയം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>ഇന്നത്തെ ഒഴിവുള്ള സമയങ്ങൾ കാണാൻ ഒരു മുറി തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>ഒരു സമയം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>തുടരാൻ ലഭ്യമായ ഒരു ദിവസം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>കുറഞ്ഞത് ഒരു ദിവസമെങ്കിലും തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>തുടരാൻ ഒന്ന് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>തുടരാൻ ഒന്ന് തിരഞ്ഞെടുക്കുക. ബുക്കിംഗുകൾക്ക് കുറഞ്ഞത് %s പ്രവൃത്തി ദിവസം മുൻകൂട്ടി അറിയിക്കണം.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>ദിവസവും അതിന്റെ ഏത് പകുതിയെന്നും തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>സമയം തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Teams-ൽ ഓർമ്മിപ്പിക്കുക</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>പ്ലാറ്റ്‌ഫോം (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>എല്ലാ ചോദ്യങ്ങൾക്കും ഉത്തരം നൽകുക</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>ആവശ്യമായ എല്ലാ ചോദ്യങ്ങൾക്കും ഉത്തരം നൽകുക</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>നിങ്ങൾക്കായി അനുയോജ്യമായ അനുഭവം ഒരുക്കാൻ ഞങ്ങളെ സഹായിക്കുന്നതിന് ഈ ചോദ്യങ്ങൾക്ക് ഉത്തരം നൽകുക.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>ഇതിന് ഉത്തരം നൽകുക: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>15 മിനിറ്റ് നേരത്തേ എത്തുക</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>നിങ്ങളുടെ പാസ്‌വേഡ് സ്ഥിരീകരിക്കുക</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>ഒരു വിവരണം നൽകുക</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>ഒരു പുതിയ പാസ്‌വേഡ് നൽകുക</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>ഒരു തലക്കെട്ട് നൽകുക</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>നിങ്ങളുടെ നിലവിലെ പാസ്‌വേഡ് നൽകുക</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>ആവശ്യമായ എല്ലാ ഫീൽഡുകളും പൂരിപ്പിക്കുക</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>ഈ ബുക്കിംഗ് മറ്റൊരു തീയതി/സമയത്തേക്ക് പുനഃക്രമീകരിക്കുക.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>ഈ ബുക്കിംഗ് പരിശോധിച്ച് ആവശ്യമായ മാറ്റങ്ങൾ വരുത്തുക.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>ഒരു മേഖല തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>ഒരു എൻഗേജ്മെന്റ് തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>ഇതിനായി ഒരു ഓപ്ഷൻ തിരഞ്ഞെടുക്കുക: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>ഇതിനായി കുറഞ്ഞത് ഒരു ഓപ്ഷനെങ്കിലും തിരഞ്ഞെടുക്കുക: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>കുറഞ്ഞത് ഒരു ലക്ഷ്യ പ്രേക്ഷക ഗ്രൂപ്പെങ്കിലും തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>സ്ഥാപനത്തിന്റെ തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>തുടരാൻ ഒരു പുതിയ പാസ്‌വേഡ് സജ്ജമാക്കുക</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>സ്ഥാപനത്തിന്റെ തരം വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>തരം വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>പദവി (ബാഡ്ജിൽ കാണിക്കും)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>ഇന്നൊവേഷൻ എക്സ്ചേഞ്ചിനുള്ള തയ്യാറെടുപ്പ് (അടുത്ത ദിവസം)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>ഇന്നൊവേഷൻ എക്സ്ചേഞ്ചിനുള്ള തയ്യാറെടുപ്പ് (അതേ ദിവസം ഉച്ചതിരിഞ്ഞ്)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>ഈ ബാഡ്ജ് റിസപ്ഷനിൽ കാണിക്കുക</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>പ്രസന്റേഷൻ അല്ലെങ്കിൽ ഡെക്ക്</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>ഓരോ ഭാഗത്തിനും അവതാരകനെ നിയോഗിച്ചു</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>പ്രിവ്യൂ ലഭ്യമല്ല</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>മുമ്പത്തേത്</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>മുമ്പത്തെ തീയതി</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>മുമ്പത്തെ സമയം</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>മുമ്പത്തെ ബാഡ്ജ്</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>മുമ്പത്തെ മാസം</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>മുമ്പത്തെ ആഴ്ച</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>ഈ ഇനത്തിന് വില നിശ്ചയിക്കുക</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>പ്രിന്റ് പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>എല്ലാം പ്രിന്റ് ചെയ്യുക (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>ബാഡ്ജ് പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>അഭ്യർത്ഥിച്ചയാളുടെ ബാഡ്ജ് പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>ഇപ്പോൾ പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>അച്ചടിച്ച സാമഗ്രികൾ തയ്യാർ</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>കൈയിൽ പിടിക്കാവുന്ന പ്രിന്റ് ചെയ്ത, മുറിച്ച അല്ലെങ്കിൽ 3D പ്രിന്റ് ചെയ്ത വസ്തു.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>മുൻഗണന</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>പ്രശ്നപ്രസ്താവന</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>പ്രശ്നപ്രസ്താവന എഴുതി</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>പ്രശ്നപ്രസ്താവന, എൻഗേജ്മെന്റ് സ്ഥിരീകരണം, ഫലങ്ങൾ.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>നിർമ്മിച്ച ഭാഗം: കേസ് സ്റ്റഡി, ടീസർ അല്ലെങ്കിൽ ആഫ്റ്റർമൂവി.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>പ്രൊഫൈൽ ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>പ്രൊഫൈൽ വിജയകരമായി അപ്ഡേറ്റ് ചെയ്തു!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>പ്രൊപ്പോസൽ</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>സ്ഥാപനത്തിന്റെയും അഭ്യർത്ഥിച്ചയാളുടെയും വിശദാംശങ്ങൾ നൽകുക</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>ഉദ്ദേശ്യം</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>ഉദ്ദേശ്യം (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>QARN അക്കൗണ്ട്</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>ചോദ്യം</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>ചോദ്യാവലി</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>ചോദ്യാവലി ഉത്തരങ്ങൾ</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>ചോദ്യാവലി പൂരിപ്പിച്ചു</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>ചെറിയ കോൾ, വർക്ക്‌ഷോപ്പ്…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>ചെറിയ സന്ദർശനം അല്ലെങ്കിൽ മുഴുദിന അനുഭവം</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>ആപ്പ് അടയ്ക്കുക</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>വില നിശ്ചയിച്ചു</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>ഓരോ ടീമിനെയും പ്രത്യേകം റേറ്റ് ചെയ്യുക — അങ്ങനെ ഫീഡ്‌ബാക്ക് അതിൽ നടപടിയെടുക്കാൻ കഴിയുന്നവരിലേക്ക് എത്തും.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>തയ്യാറെടുപ്പ് നില</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>തയ്യാർ</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>കളത്തിലിറങ്ങാൻ തയ്യാർ</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>തയ്യാർ · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>തത്സമയ ലഭ്യത, ഉടനടി അറിയിപ്പുകൾ, ഒപ്പം
അത്യാധുനിക സാങ്കേതികവിദ്യയിൽ പ്രവർത്തിക്കുന്ന സ്മാർട്ട് ഷെഡ്യൂളിംഗ്.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>കാരണം (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>സമീപകാല ചരിത്രം</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>റിസപ്ഷൻ</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>റിസപ്ഷനും ബാഡ്ജുകളും അറിയിച്ചു</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>ശുപാർശ ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>പുതുക്കുക</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>തുടക്കം മുതൽ ഒടുക്കം വരെ റിഹേഴ്സൽ ചെയ്തു</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>നിരസിക്കുക</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>ഉപയോക്താവിനെ നിരസിക്കുക</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>%s അയച്ച ആക്‌സസ് അഭ്യർത്ഥന നിരസിക്കണോ? അക്കൗണ്ട് നിലനിർത്തും — അവർക്ക് കാരണം കാണാനും വീണ്ടും അഭ്യർത്ഥിക്കാനും കഴിയും.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>നിരസിച്ചു</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>ബന്ധത്തിന്റെ ഘട്ടം</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>റദ്ദാക്കാൻ വിടുക</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>നീക്കം ചെയ്യുക</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>കരാർ പുതുക്കൽ ചർച്ച, CIO പങ്കെടുക്കും.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>വാടക വിതരണക്കാരൻ</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>പുറത്തുനിന്ന് വാടകയ്ക്കെടുക്കുന്നതിനോ നിയമിക്കുന്നതിനോ കൂടുതൽ സമയമെടുക്കും.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>ലിസ്റ്റ് വീണ്ടും തുറക്കുക</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>പാസ്‌വേഡ് വീണ്ടും നൽകുക</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>തിരുത്തൽ ആവശ്യപ്പെടുക</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>പുനഃക്രമീകരണം ആവശ്യപ്പെടുക</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>ആക്‌സസ് അഭ്യർത്ഥിക്കുക</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>വീണ്ടും ആക്‌സസ് അഭ്യർത്ഥിക്കുക</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>അഭ്യർത്ഥന പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>അഭ്യർത്ഥന അയച്ചു</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>അഭ്യർത്ഥന വീണ്ടും അയച്ചു.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>ഈ ബുക്കിംഗിൽ തിരുത്തലുകൾ വരുത്താൻ ഉപയോക്താവിനോട് ആവശ്യപ്പെടുക.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>ഈ ബുക്കിംഗ് മറ്റൊരു തീയതി/സമയത്തേക്ക് പുനഃക്രമീകരിക്കാൻ ഉപയോക്താവിനോട് ആവശ്യപ്പെടുക.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>അഭ്യർത്ഥിക്കുക.
അംഗീകരിക്കുക.
കടന്നുവരിക.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>അഭ്യർത്ഥിച്ചത്: %s — വിശദാംശങ്ങൾ Teams-ൽ അവരുമായി ഏകോപിപ്പിക്കുക.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>ആവശ്യപ്പെട്ട അനുഭവങ്ങൾ</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>അഭ്യർത്ഥിച്ചയാളുടെ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>%s ആയി ആക്‌സസ് അഭ്യർത്ഥിക്കുന്നു</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>അഭ്യർത്ഥനകൾ</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>അഭ്യർത്ഥനകളും അവയിൽ എത്രയെണ്ണം അംഗീകരിച്ചു എന്നതും.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>പുനഃക്രമീകരിക്കുക</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>പുനഃക്രമീകരണം ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>പുനഃക്രമീകരണം ആവശ്യപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>പുനഃക്രമീകരണം ആവശ്യപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>പുനഃക്രമീകരണം വിജയകരമായി ആവശ്യപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>പുനഃക്രമീകരിച്ചു</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>നീക്കിവച്ചു</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>റീസെറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>പാസ്‌വേഡ് റീസെറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>%s-ന്റെ പാസ്‌വേഡ് റീസെറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>പരിഹരിച്ചു</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>റിസോഴ്സ്</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>മടങ്ങുമ്പോൾ ബാഡ്ജ് തിരികെ നൽകുക</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>പ്രിന്റ് ചെയ്യുന്നതിന് മുമ്പ് ഇരുവശവും പരിശോധിക്കുക</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>വീണ്ടും ചെയ്യേണ്ടിവന്നവ</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>റോബോട്ട് വാടക, 4 പേരുടെ യാത്ര…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>റോളുകൾ</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>%s-ന്റെ റോളുകൾ</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>റോളുകൾ വിജയകരമായി അപ്ഡേറ്റ് ചെയ്തു!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>മുറി</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>മുറി ബുക്കിംഗ്</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>മുറി ബുക്കിംഗ് ID ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>മുറിയുടെ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>മുറി ബുക്കിംഗ് അംഗീകരിച്ചു</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>മുറി ബുക്കിംഗ് റദ്ദാക്കി</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>മുറി ബുക്കിംഗ് കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>മുറി ബുക്കിംഗ് പുനഃക്രമീകരിച്ചു</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>മുറി ബുക്കിംഗ് അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>മുറി ബുക്കിംഗുകൾ</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>മുറി ബുക്കിംഗുകൾ തിങ്കൾ മുതൽ വെള്ളി വരെ ലഭ്യമാണ്</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>മുറികളുടെ ഉപയോഗം</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>മുറികൾ</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>ഉപയോഗത്തിലുള്ള മുറികൾ</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>ഇന്നത്തെ മുറികൾ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>മാറ്റങ്ങൾ സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>പുരോഗതി സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>സേവ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>സേവ് ചെയ്ത സൈൻ ഇൻ കാലഹരണപ്പെട്ടു. നിങ്ങളുടെ പാസ്‌വേഡ് ഒരിക്കൽ കൂടി നൽകുക.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>സേവ് ചെയ്യുന്നു…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ഷെഡ്യൂൾ</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>സ്കോർ കണക്കാക്കുന്നു…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>GIF-കൾ തിരയുക</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>വിവരണം ഉപയോഗിച്ച് തിരയുക...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>സംഭാഷണങ്ങൾ തിരയുക...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>തിരയുക...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>ഈ പേജിൽ തിരയുക</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>തിരയുക</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>സുരക്ഷ</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>എൻഗേജ്മെന്റ് തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>കാലയളവ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>ലക്ഷ്യ പ്രേക്ഷകരെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>സന്ദർശന തരം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>ചാറ്റ് ആരംഭിക്കാൻ ഒരു സംഭാഷണം തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>ഒരു തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>സംഭാഷണം കാണാൻ ഒരു ടിക്കറ്റ് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>ലക്ഷ്യ പ്രേക്ഷകരെ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>മേഖല തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>സന്ദേശം അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>പ്രൊപ്പോസൽ QARN-ലേക്ക് അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>റേറ്റിംഗ് അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>%s-ന് അയച്ചു</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>QARN-ലേക്ക് അയച്ചു</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>സെർവർ പിശക് (%s). വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>സെർവർ അസാധുവായ പ്രതികരണം നൽകി.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>സെഷൻ</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>പാസ്‌വേഡ് സജ്ജമാക്കുക</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>ആരംഭവും അവസാനവും സജ്ജമാക്കുക</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>സജ്ജീകരണം</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>സജ്ജീകരണം + അഴിച്ചുമാറ്റൽ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>പങ്കിടുക</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>ബുക്കിംഗ് പങ്കിടുക</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>%s / %s ലോഗുകൾ കാണിക്കുന്നു</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>ആ വ്യക്തിക്ക് കാണിക്കും</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>സൈൻ ഇൻ ചെയ്യുക</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>സൈൻ ഇൻ ചെയ്യുക</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>വിരലടയാളം ഉപയോഗിച്ച് സൈൻ ഇൻ ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>ഈ മേഖലയ്ക്കായി അംഗീകരിക്കുക</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>സൈൻ ഔട്ട് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>സൈൻ ഔട്ട് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>അക്കൗണ്ട് ഇല്ലാതാക്കുന്നു...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>ഒപ്പിടലിന്റെ പുരോഗതി</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>ഒപ്പിട്ടു</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>ലളിതം</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>നിങ്ങളുടെ ഓഫീസ് ഷെഡ്യൂളിംഗ്
ലളിതമാക്കൂ</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>സമകാലിക വിവർത്തനം ഏർപ്പാടാക്കി</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>%s മുതൽ · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ഒഴിവാക്കുക</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>ആധുനിക ടീമുകൾക്കായി
സ്മാർട്ട് ഫീച്ചറുകൾ</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>ചില ബുക്കിംഗുകൾ കാണിക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>ചില നിമിഷങ്ങൾ ചിത്രീകരിക്കും; ഒരു ചെറിയ അഭിപ്രായം റെക്കോർഡ് ചെയ്യാൻ നിങ്ങളെ ക്ഷണിച്ചേക്കാം.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>ഒരാൾ അഭ്യർത്ഥിക്കുന്നു</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>എന്തെങ്കിലും നിർമ്മിക്കുകയോ പ്രോട്ടോടൈപ്പ് ചെയ്യുകയോ വേണം</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>ഞങ്ങളുടെ ഭാഗത്ത് എന്തോ പിശക് സംഭവിച്ചു. അൽപ്പസമയത്തിനകം വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>എന്തോ പിശക് സംഭവിച്ചു. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>സൗണ്ട് സിസ്റ്റം പരിശോധിച്ചു</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>സ്ഥലം</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>സ്ഥല ഉപയോഗം</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>സിസ്റ്റത്തിൽ സ്ഥലങ്ങൾ ബുക്ക് ചെയ്തു</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>സ്ഥലങ്ങൾ, ആതിഥ്യം, ലോജിസ്റ്റിക്സ്, സാമഗ്രികൾ, ഫണ്ടിംഗ്.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>സ്ഥാപനത്തിന്റെ തരം വ്യക്തമാക്കുക</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>സ്റ്റേക്ക്ഹോൾഡർമാരെ കണ്ടെത്തി</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>ആരംഭ സമയം</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>നിർദ്ദേശിച്ച ഒരു ദിവസത്തിൽ നിന്ന് തുടങ്ങി ആവശ്യാനുസരണം മാറ്റുക — ശൂന്യമായ സ്ക്രീൻ സാധാരണയായി ശൂന്യമായിത്തന്നെ തുടരും.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>ആരംഭ സമയം</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>തിരഞ്ഞെടുത്ത ആരംഭ സമയം.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>ആരംഭിക്കുന്നത്</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>സ്റ്റാറ്റസ്</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>സ്റ്റാറ്റസ് %s ആയി അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>ഇപ്പോൾ കളത്തിലിറങ്ങേണ്ട</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>ഘട്ടം %s / %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>ഇനിയും പരിശോധിക്കാനുള്ളവ: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>ഇനിയും പരിശോധിക്കാനുള്ളവ: %s, കൂടാതെ %s എണ്ണം കൂടി</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>ഇനിയും പൂരിപ്പിക്കാനുള്ളവ: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>C-Level എക്സിക്യൂട്ടീവുകളുമായുള്ള തന്ത്രപ്രധാന മീറ്റിംഗ്. ഡിജിറ്റൽ ട്രാൻസ്ഫോർമേഷൻ ഉദാഹരണങ്ങൾ അവതരിപ്പിക്കുക.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>നിങ്ങളുടെ ആപ്പ് പതിപ്പ് കാലഹരണപ്പെട്ടതാണ്, ഇനി പിന്തുണയ്ക്കുന്നില്ല.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>ബുക്കിംഗ് സമർപ്പിക്കുക</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>ടിക്കറ്റ് സമർപ്പിക്കുക</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>സമർപ്പിച്ചു</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>വിജയ മാനദണ്ഡങ്ങൾ അംഗീകരിച്ചു</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>ടീമുകളുടെ എസ്റ്റിമേറ്റുകളുടെയും മാർക്കറ്റിംഗ് സ്ഥിരീകരിച്ച വിലകളുടെയും ആകെത്തുക — ഒഴിവാക്കിയ ഇനങ്ങൾ കണക്കാക്കില്ല.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>വിതരണക്കാരൻ അല്ലെങ്കിൽ പങ്കാളി</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>വിതരണക്കാരൻ അല്ലെങ്കിൽ സ്റ്റോക്ക് സ്ഥലം</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>സപ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>സപ്പോർട്ട് ടിക്കറ്റ്</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>സപ്പോർട്ട് ടിക്കറ്റുകൾ</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>സപ്പോർട്ട് ടിക്കറ്റ്</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>നീങ്ങാൻ സ്വൈപ്പ് ചെയ്യുക • സൂം ചെയ്യാൻ പിഞ്ച് ചെയ്യുക • മറയ്ക്കാൻ ടാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>%s റോളിലേക്ക് മാറി</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>São Paulo ഓഫീസ്</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>വാടകയ്ക്കെടുക്കേണ്ട മേശകൾ</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>നിങ്ങളുടെ ബുക്കിംഗിലേക്ക് കൊണ്ടുപോകുന്നു…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>ലക്ഷ്യ പ്രേക്ഷകർ</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>ലക്ഷ്യ പ്രേക്ഷകർ *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>ടീമിന്റെ എസ്റ്റിമേറ്റ്</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>ടീമിന്റെ പ്രകടനവും NPS-ഉം</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams തുറന്നില്ല. ഇ-മെയിൽ വിലാസങ്ങൾ പകർത്തി.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>അഴിച്ചുമാറ്റൽ</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>ഇന്നൊവേഷൻ എക്സ്ചേഞ്ചിന് ശേഷമുള്ള അഴിച്ചുമാറ്റൽ (മുമ്പത്തെ ദിവസം)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>ഇന്നൊവേഷൻ എക്സ്ചേഞ്ചിന് ശേഷമുള്ള അഴിച്ചുമാറ്റൽ (അതേ ദിവസം രാവിലെ)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>ടെക് &amp; ഡിസൈൻ</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, മാർക്കറ്റിംഗ്, ബിസിനസ് അടുത്തടുത്ത്.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>സാങ്കേതിക ശ്രദ്ധാകേന്ദ്രം</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>ഏത് ക്ലയന്റിനെയാണ് നിങ്ങൾ വിലയിരുത്തിയതെന്ന് പറയുക.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>ടെക്സ്റ്റ് ഫയൽ</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>ഫീഡ്‌ബാക്കിന് നന്ദി</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>ഈ ഇവന്റിന് ഫണ്ട് നൽകുന്ന അക്കൗണ്ട്.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>വിലയിരുത്തൽ ഇവയിൽ ഒന്ന് ശുപാർശ ചെയ്യുന്നു. മൂന്നിൽ ഏതും നിങ്ങൾക്ക് തിരഞ്ഞെടുക്കാം.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>ബ്ലോക്ക് ആരംഭിക്കുന്നതിന് മുമ്പ് അവസാനിക്കുന്നു.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>ബജറ്റ് ലിസ്റ്റ് ശൂന്യമാണ്.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>ക്ലയന്റ് പ്രവർത്തിക്കാനുള്ള ഡാറ്റ പങ്കിടും</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>ക്ലയന്റിന്റെ സ്വന്തം കണക്കുകൾ ദൃശ്യ കഥയാക്കി.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>കോഡ് കാലഹരണപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>തീയതി മാറി</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>തീയതി സ്ഥിരീകരിച്ചു</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>അവസാനം ആരംഭത്തിന് ശേഷമായിരിക്കണം.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>വാച്ച് സ്ക്രീൻ അതേപടി, തത്സമയം. സ്ക്രോൾ ചെയ്യാൻ വലിക്കുക, പുതുക്കാൻ ടാപ്പ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>പ്രക്രിയ</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>ഈ കാലയളവ് ഒറ്റനോട്ടത്തിൽ</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>ആളുകൾ മറ്റുള്ളവരോട് പറയുന്ന വ്യക്തിഗത സർപ്രൈസ്.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>പരിപാടി</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>ക്യൂവും അത് എത്ര വേഗത്തിൽ നീങ്ങുന്നുവെന്നും.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>ഒരേ ഇവന്റ് തുടർച്ചയല്ലാത്ത ദിവസങ്ങളിലും നടത്താം.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>എൻഗേജ്മെന്റുകൾ ആസൂത്രണം ചെയ്യാനും സ്ഥലം റിസർവ് ചെയ്യാനും ഓരോ സന്ദർശകനെയും അകത്തെത്തിക്കാനും ക്ലയന്റ് പാർട്ണർമാരും BRM-മാരും ഉപയോഗിക്കുന്ന ഷെഡ്യൂളിംഗ് സംവിധാനം.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>സെർവർ പുതിയ അക്കൗണ്ട് സ്ഥിരീകരിച്ചില്ല.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>സെർവർ മറുപടി നൽകാൻ വളരെയധികം സമയമെടുത്തു. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>സെർവർ മറുപടി നൽകാൻ വളരെയധികം സമയമെടുത്തു. നിങ്ങളുടെ മാറ്റം സേവ് ചെയ്തിട്ടുണ്ടാകാം: വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>സെർവറിന്റെ മറുപടി എത്തിയില്ല, മാറ്റം അവിടെ കാണുന്നുമില്ല: അത് സേവ് ചെയ്തിട്ടില്ല. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>സെർവറിന്റെ മറുപടി എത്തിയില്ല, അതിനാൽ ഇത് സേവ് ചെയ്തിട്ടുണ്ടാകാം. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>സെർവറിന്റെ മറുപടി എത്തിയില്ല, അതിനാൽ ഇത് സേവ് ചെയ്തിട്ടുണ്ടാകാം. വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>സെർവറിന്റെ മറുപടി വളരെ വലുതാണ്.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>സ്ഥലം</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>ടിക്കറ്റ് അയച്ചില്ല: പരാജയപ്പെട്ട ഫയലുകൾ വീണ്ടും ശ്രമിക്കുക, അല്ലെങ്കിൽ അവ നീക്കം ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>ഈ അക്കൗണ്ടിനുള്ള അതേ ആക്‌സസ് വാച്ചിനും ഉണ്ടാകും.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>തീം</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>എങ്കിൽ നിങ്ങളുടെ ബാഡ്ജ് ഇവിടെ നൽകാനാവില്ല</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>ഒരു ഡീൽ അപകടത്തിലുണ്ട്</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>സ്വന്തം ഡാറ്റ ഉപയോഗിച്ചുള്ള ഇന്ററാക്ടീവായ എന്തെങ്കിലും കാണണമെന്ന് അവർ ആവശ്യപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>അവരും ഇവിടെ ഒപ്പിടുന്നു: ഓരോരുത്തരും ‘എന്റെ വിഭാഗം’ എന്നതിൽ ഈ ഇവന്റ് തുറന്ന് സ്വന്തമായി ഒപ്പിടുന്നു.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>തിങ്കിംഗ് സ്പേസ്</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>ഈ ക്ലയന്റിനെ ഇപ്പോൾ ഷെഡ്യൂൾ ചെയ്യാനാവില്ല. ആദ്യം മുകളിലെ പോരായ്മകൾ പരിഹരിക്കുക.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>ഈ ഇവന്റ് Orvo Desk-ൽ നിന്ന് ചേർത്തതാണ്.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>ഈ ക്ഷണം ഇനി ലഭ്യമല്ല.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>ഈ ക്ഷണ ലിങ്ക് ഇനി സാധുവല്ല.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>ക്ലയന്റ് ആദ്യമായാണ് ഇവിടെ</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>ഇത് %s-നുള്ള നിങ്ങളുടെ ആക്‌സസ് ബാഡ്ജ് ആണ്. റിസപ്ഷനിൽ ഇത് കാണിക്കുക — പ്രിന്റ് ചെയ്തോ ഫോണിലോ.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>ഈ ലിസ്റ്റ്</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>Orvo-യിൽ നടക്കുന്നത് സ്ഥാപനത്തിനകത്തും പൊതുവായും കാണിക്കാൻ ഈ ദൃശ്യങ്ങൾ ഉപയോഗിച്ചേക്കാം.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>ഈ മാസം</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>ഈ ചോദ്യത്തിന് ഉത്തരം നിർബന്ധമാണ്</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>നിങ്ങളുടെ സന്ദേശം അയയ്ക്കുന്നതിന് മുമ്പ് ഈ ടിക്കറ്റ് അടച്ചു: ഇനി ഇവിടെ അയയ്ക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>ഈ ആഴ്ച</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>ഇത് %s ദിവസം ബ്ലോക്ക് ചെയ്യും</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>ഇത് സംഭാഷണം അവസാനിപ്പിക്കും. ടിക്കറ്റ് സ്റ്റാറ്റസ് &quot;%s&quot; എന്നായി മാറും.</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>ഇത് നിങ്ങളുടെ അക്കൗണ്ടും അനുബന്ധ ഡാറ്റയും ശാശ്വതമായി ഇല്ലാതാക്കും. ഈ പ്രവർത്തനം പഴയപടിയാക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>ടിക്കറ്റ് ID ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>ടിക്കറ്റ് കോഡ് പകർത്തി</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>ടിക്കറ്റ് വിജയകരമായി സൃഷ്ടിച്ചു!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>ടിക്കറ്റ് കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>ടിക്കറ്റുകൾ</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>കാറ്റഗറി അനുസരിച്ച് ടിക്കറ്റുകൾ.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>മുൻഗണന അനുസരിച്ച് ടിക്കറ്റുകൾ.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>സമയം</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>പരിഹരിക്കാനെടുത്ത സമയം</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>തലക്കെട്ട്</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>ഇന്ന്</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>നാളെ</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>വളരെയധികം ശ്രമങ്ങൾ. നിങ്ങളുടെ പാസ്‌വേഡ് ഉപയോഗിച്ച് സൈൻ ഇൻ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>വളരെയധികം ശ്രമങ്ങൾ. അൽപ്പസമയം കാത്തിരുന്ന് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>ഈ കാലയളവിലെ ആദ്യ 6.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ആകെ</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>കാലയളവിലെ ആകെ</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>യാത്ര ബുക്ക് ചെയ്തു (വിമാനങ്ങൾ)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>വീണ്ടും ശ്രമിക്കുക</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>തരം (മറ്റുള്ളവ)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>സ്ഥിരീകരിക്കാൻ DELETE എന്ന് ടൈപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>ഒരു കമാൻഡ് ടൈപ്പ് ചെയ്യുക അല്ലെങ്കിൽ തിരയുക…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>വാച്ചിൽ കാണിക്കുന്ന ആറ് അക്ഷരങ്ങൾ ടൈപ്പ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>ടൈപ്പ് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>അവലോകനത്തിൽ</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>ഈ ഉപകരണത്തിൽ ഡൗൺലോഡ് ലിങ്ക് തുറക്കാനാവില്ല</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>അനുമതിയില്ല</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>അവലോകനത്തിൽ</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>അവലോകനത്തിൽ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>പഴയപടിയാക്കുക</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>വ്യത്യസ്ത ക്ലയന്റുകൾ</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>യൂണിറ്റ് വില</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>അജ്ഞാതം</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>അജ്ഞാതമായ പാനൽ തരം: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>അജ്ഞാതമായ പിശക്</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>കഴിഞ്ഞ തവണ സേവ് ചെയ്യാത്ത മാറ്റങ്ങൾ പുനഃസ്ഥാപിച്ചു.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>റേറ്റിംഗ് അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>അപ്ഡേറ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>അപ്‌ലോഡ് പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>അപ്‌ലോഡ് പരാജയപ്പെട്ടു: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>അപ്‌ലോഡ് ചെയ്യുന്നു...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>അടിയന്തരം</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>ബയോമെട്രിക്സ് ഉപയോഗിക്കുക</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>ഉപയോഗിച്ചു</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ഉപയോക്താവ്</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>ഉപയോക്താവിനെ വിജയകരമായി അംഗീകരിച്ചു!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>ഉപയോക്താവിനെ വിജയകരമായി സൃഷ്ടിച്ചു!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>ഉപയോക്താവിനെ വിജയകരമായി ഇല്ലാതാക്കി!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ഉപയോക്തൃനാമം</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>ഉപയോക്തൃനാമം ആവശ്യമാണ്</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ഉപയോക്താക്കൾ</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>ഇങ്ങനെ കാണുന്നു</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>സന്ദർശകർക്കുള്ള നിർദ്ദേശങ്ങൾ</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>കാണിച്ചിരിക്കുന്ന തീയതിക്കും സമയത്തിനും മാത്രം സാധുവാണ്</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>സ്ഥിരീകരണം</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>വേദി</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>വിധികൾ</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>നിലവിലെ പതിപ്പ്:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>കുറഞ്ഞ പതിപ്പ്:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>മേഖല</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>വീഡിയോ</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>വീഡിയോ അല്ലെങ്കിൽ ഫിലിം</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>വിശദാംശങ്ങൾ കാണുക</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>%s ആയി കാണുക</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>%s ആയി കാണുന്നു</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>സന്ദർശനം</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>സന്ദർശന വിശദാംശങ്ങൾ</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>സന്ദർശകൻ</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>സന്ദർശനങ്ങൾ</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>സന്ദർശനങ്ങൾ, ഇവന്റുകൾ, മുറി ബുക്കിംഗുകൾ.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>വോയ്‌സ് സന്ദേശം</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>അഡ്മിനായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>ഉപയോക്താവിനായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>അഡ്മിനായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>സപ്പോർട്ടിനായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>ഉപയോക്താവിനായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>നിങ്ങൾക്കായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>ക്വട്ടേഷനായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>അംഗീകാരത്തിനായി കാത്തിരിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>അഭ്യർത്ഥിച്ചയാൾക്കായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>നിങ്ങൾക്കായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>സപ്പോർട്ടിനായി കാത്തിരിക്കുന്നവ</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>നിങ്ങൾക്കായി കാത്തിരിക്കുന്നവ</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>നേരിട്ടുള്ള ബുക്കിംഗുകൾ കിയോസ്ക് അക്കൗണ്ടിൽ നിന്ന് മാത്രമേ ചെയ്യാനാകൂ.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>വാച്ച് കണക്റ്റ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>വഴികാട്ടലും സൈനേജും തയ്യാർ</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>നിങ്ങൾ തിരഞ്ഞത് കണ്ടെത്താനായില്ല.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>നിങ്ങളുടെ ചിത്രം ഉപയോഗിക്കാൻ ഞങ്ങൾക്ക് നിങ്ങളുടെ അനുമതി വേണം.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>%s സേവ് ചെയ്തു. ഒരു മാനേജർ അംഗീകരിച്ചാലുടൻ ഈ ഉപയോക്തൃനാമം ഉപയോഗിച്ച് സൈൻ ഇൻ ചെയ്യാം — മറ്റൊരു ഫോം പൂരിപ്പിക്കേണ്ടതില്ല. ആദ്യ പ്രവേശനത്തിൽ നിങ്ങൾ പാസ്‌വേഡ് സജ്ജമാക്കും.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Wear OS പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>വെബ്</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>വെബ് ആപ്ലിക്കേഷൻ</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>വീണ്ടും സ്വാഗതം.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Orvo Desk-ലേക്ക് സ്വാഗതം</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>സ്വാഗതം, %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>ഓരോ ഫോർമാറ്റിനും എത്ര ചെലവാകുന്നു, ഏത് മുറിയാണ് നിറഞ്ഞിരിക്കുന്നത്.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>ക്ലയന്റുകൾ ലക്ഷ്യമിടുന്നത്.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>എന്ത് പഠിക്കാനോ നേടാനോ ആണ് നിങ്ങൾ പ്രതീക്ഷിക്കുന്നത്?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>നിങ്ങൾക്ക് എന്താണ് വേണ്ടത്?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>ഓരോ ടീമിനും വേണ്ടത്, മാർക്കറ്റിംഗ് നിശ്ചയിച്ച വിലയോടെ. എന്ത് ഉൾപ്പെടുത്തണമെന്ന് നിങ്ങൾ തീരുമാനിക്കുന്നു.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Orvo-യിൽ എന്ത് നടക്കുന്നു</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>ഇവിടെ എന്താണ് നടക്കുന്നത്?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>എന്റെ ഉപയോക്തൃനാമം എന്താണ്?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>ബിസിനസ് പശ്ചാത്തലം എന്താണ്, ക്ലയന്റ് എന്താണ് തീരുമാനിക്കാൻ ആഗ്രഹിക്കുന്നത്?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>മീറ്റിംഗ് എന്തിനെക്കുറിച്ചാണ്?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>നിങ്ങളുടെ കോർപ്പറേറ്റ് ഉപയോക്തൃനാമം എന്താണ്?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>ഉപയോക്താക്കൾ റിപ്പോർട്ട് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>ക്ലയന്റ് പാർട്ണർ ആവശ്യപ്പെട്ടത്</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>എന്താണ് ചെയ്തത്? (ഓപ്ഷണൽ)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>എന്ത് നന്നായി, എന്ത് മെച്ചപ്പെടുത്താം…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>അവർ എന്ത് നിർമ്മിക്കണമെന്നോ കാണിക്കണമെന്നോ ആണ് നിങ്ങൾ ആഗ്രഹിക്കുന്നത്?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>എന്താണ് ബുക്ക് ചെയ്യാൻ ആഗ്രഹിക്കുന്നത്?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>എപ്പോൾ</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>ക്ലയന്റുകൾ പിന്നിലാകുന്നത് എവിടെ</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>ഓരോ ഇനവും എവിടെ നിന്ന്</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>അഭ്യർത്ഥനകളുടെ നില</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>%s ഏതൊക്കെ വിഭാഗങ്ങൾക്കായി ഒപ്പിടും?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>ഏതൊക്കെ മേഖലകളിലാണ് ക്ലയന്റ് മുന്നേറാൻ ആഗ്രഹിക്കുന്നത്?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>ഏതൊക്കെ മുറികൾ</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>ചെലവ് ആര് അംഗീകരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>വീണ്ടും വരുന്നവർ. ആദ്യ 10.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>ആര് എന്ത് ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>ആരാണ് ബുക്ക് ചെയ്യുന്നത്?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>ആരാണ് നിർമ്മിക്കുന്നത്</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>ആരാണ് വരുന്നത്?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>ആരാണ് അഭ്യർത്ഥിക്കുന്നത്, ഏത് സ്ഥാപനത്തിന് വേണ്ടി.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>WiFi നെറ്റ്‌വർക്ക്</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WiFi പാസ്‌വേഡ്</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>ഒരു പങ്കാളിയോടൊപ്പം</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>എല്ലാ വിഭാഗങ്ങളും ഒപ്പിട്ടുകഴിഞ്ഞാൽ ബുക്കിംഗ് അംഗീകരിക്കുകയും ആ ദിവസങ്ങൾ കലണ്ടറിൽ ബ്ലോക്ക് ചെയ്യുകയും ചെയ്യും.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>എന്റെ അംഗീകാരം പിൻവലിക്കുക</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>ഇ-മെയിൽ ഇല്ലാത്തതിനാൽ, അവർക്ക് ലഭിക്കുന്ന ഏക വിശദീകരണം ഇതാണ്.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word ഡോക്യുമെന്റ്</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>പാസ്‌വേഡ് തെറ്റാണ്. വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>ORVO-യിലേക്കുള്ള നിങ്ങളുടെ സന്ദർശനം</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>വർഷം</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>അതെ, എന്റെ അക്കൗണ്ട് ഇല്ലാതാക്കുക</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>ഇന്നലെ</translation>
    </message>
    <message>
        <source>You</source>
        <translation>നിങ്ങൾ</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>നിങ്ങൾക്ക് ക്ഷണമുണ്ട്</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>നിങ്ങളെ ഇതുവരെ ഒരു വിഭാഗത്തിലും നിയോഗിച്ചിട്ടില്ല.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>നിങ്ങൾ ചോദിച്ചു, മറുപടിക്കായി കാത്തിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>നിങ്ങളുടെ സ്വന്തം അക്കൗണ്ട് ഇല്ലാതാക്കാനാവില്ല</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>ഇതിന് നിങ്ങൾക്ക് അനുമതിയില്ല.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>%s-നായി പൂർത്തിയാകാത്ത ഒരു അഭ്യർത്ഥന നിങ്ങൾക്കുണ്ട്. നിങ്ങളുടെ ഉത്തരങ്ങൾ സൂക്ഷിച്ചിട്ടുണ്ട്.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>പൂർത്തിയാകാത്ത ഒരു അഭ്യർത്ഥന നിങ്ങൾക്കുണ്ട്. നിങ്ങളുടെ ഉത്തരങ്ങൾ സൂക്ഷിച്ചിട്ടുണ്ട്.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>ഈ ബുക്കിംഗ് ഫോമിൽ സേവ് ചെയ്യാത്ത മാറ്റങ്ങളുണ്ട്. ഇപ്പോൾ പുറത്തുപോയാൽ, നിങ്ങൾ ചെയ്തതെല്ലാം നഷ്ടമാകും.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>നിങ്ങളുടെ വിഭാഗത്തിന് ബാധകമായവ മാത്രമേ നിങ്ങൾ കാണൂ; വിട്ടുപോയ എന്തും അഭ്യർത്ഥിച്ചയാളോട് ചോദിക്കാം.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>ഒരു മാനേജർ നിങ്ങളുടെ അഭ്യർത്ഥന അംഗീകരിച്ചാലുടൻ സൈൻ ഇൻ ചെയ്യാൻ നിങ്ങൾ ഇത് ഉപയോഗിക്കും. കുറഞ്ഞത് 8 അക്ഷരങ്ങൾ — വലിയക്ഷരവും ചെറിയക്ഷരവും ഒരു അക്കവും ഒരു ചിഹ്നവും ഉൾപ്പെടെ.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>എല്ലാം കണ്ടുകഴിഞ്ഞു!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>നിങ്ങളുടെ പേര്</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>നിങ്ങളുടെ അക്കൗണ്ട് വിജയകരമായി സൃഷ്ടിച്ചു. ഒരു അഡ്മിനിസ്ട്രേറ്റർ ഉടൻ നിങ്ങളുടെ ആക്‌സസ് അവലോകനം ചെയ്ത് അംഗീകരിക്കും.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>നിങ്ങളുടെ അക്കൗണ്ട് ഇല്ലാതാക്കി.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>നിങ്ങളുടെ അക്കൗണ്ട് ഇപ്പോഴും അംഗീകാരത്തിനായി കാത്തിരിക്കുന്നു. നിങ്ങളുടെ അഡ്മിനിസ്ട്രേറ്ററെ ബന്ധപ്പെടുക.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>നിങ്ങളുടെ ഉത്തരം...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>നിങ്ങളുടെ ബുക്കിംഗുകൾ ഇവിടെ കാണിക്കും</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>നിങ്ങളുടെ കോർപ്പറേറ്റ് ഉപയോക്തൃനാമവും പാസ്‌വേഡും.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Wear OS സ്ക്രീനിൽ നിങ്ങളുടെ ദിവസം</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>നിങ്ങളുടെ മുമ്പത്തെ ടിക്കറ്റ് &quot;%s&quot; സൃഷ്ടിച്ചു: അത് നിങ്ങളുടെ ടിക്കറ്റുകളിലുണ്ട്.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>നിങ്ങളുടെ പേര്</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>അംഗീകാര പ്രക്രിയയിൽ നിങ്ങളുടെ വിഭാഗം. ഒപ്പിടുക, അല്ലെങ്കിൽ വിട്ടുപോയത് അഭ്യർത്ഥിച്ചയാളോട് ചോദിക്കുക.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>നിങ്ങളുടെ റേറ്റിംഗ് സേവ് ചെയ്തു</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>നിങ്ങളുടെ സെഷൻ കാലഹരണപ്പെട്ടു. വീണ്ടും സൈൻ ഇൻ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>നിങ്ങളുടെ ഒപ്പ് രേഖപ്പെടുത്തി</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>നിങ്ങളുടെ ഒപ്പ് പിൻവലിച്ചു</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>നിങ്ങളുടെ ഉപയോക്തൃനാമം</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>നിങ്ങളുടെ സന്ദർശനം മാറ്റമില്ലാതെ നടക്കും. എത്തുമ്പോൾ Orvo ടീമിനോട് സംസാരിക്കുക; നിങ്ങളുടെ പ്രവേശനവും എന്തൊക്കെ റെക്കോർഡ് ചെയ്യാമെന്നതും അവർ ക്രമീകരിക്കും.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>നിങ്ങളുടെ വാച്ച് ഇപ്പോൾ സൈൻ ഇൻ ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>ക്ലയന്റുകൾ</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>ഉദാ. %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>%s ദിവസത്തിനുള്ളിൽ</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>macOS ഉപകരണം</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>മീഡിയൻ</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>റേറ്റിംഗുകളില്ല</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>/ 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>ഇന്ന് ബുക്ക് ചെയ്ത മുറികൾ</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>%s വരെ</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>ഈ ആഴ്ചത്തെ സന്ദർശനങ്ങൾ</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ നീങ്ങാൻ · Enter തുറക്കാൻ · Esc അടയ്ക്കാൻ</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ കലണ്ടറിൽ ചേർത്തു</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 തരം: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 %s സന്ദർശനം</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 മേഖല: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 പ്രതീക്ഷിക്കുന്ന പങ്കാളിത്തം: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 സ്ഥലം: Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>പേജ് കണ്ടെത്തിയില്ല</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>ആന്തരിക പ്രോജക്റ്റ്</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Linux ഉപകരണം</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>അറിയിപ്പുകളുടെ ഡാറ്റയൊന്നും ലഭിച്ചില്ല</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>ബയോമെട്രിക് സൈൻ-ഇൻ ഓണാക്കാനായില്ല.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>ഡൗൺലോഡ് പേജ് തുറക്കാനായില്ല. അതിന്റെ വിലാസം പകർത്തി നിങ്ങളുടെ ബ്രൗസറിൽ തുറക്കുക:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>ഡൗൺലോഡ് വിലാസം നൽകിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>BFSI</source>
        <translation>BFSI</translation>
    </message>
    <message>
        <source>CMT</source>
        <translation>CMT</translation>
    </message>
    <message>
        <source>ERU</source>
        <translation>ERU</translation>
    </message>
    <message>
        <source>Banking, Financial Services &amp; Insurance</source>
        <translation>ബാങ്കിംഗ്, ധനകാര്യ സേവനങ്ങൾ, ഇൻഷുറൻസ്</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>റീട്ടെയിൽ, ഉപഭോക്തൃ ഉൽപ്പന്നങ്ങൾ</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>റീട്ടെയിൽ, പാക്കേജ്ഡ് ഉപഭോക്തൃ ഉൽപ്പന്നങ്ങൾ</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>ലൈഫ് സയൻസസ്, ആരോഗ്യ സംരക്ഷണം</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>ഫാർമ, മെഡിക്കൽ ഉപകരണങ്ങൾ, സേവനദാതാക്കൾ, പണമടയ്ക്കുന്നവർ</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>നിർമ്മാണം</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>വ്യവസായം, ഓട്ടോമോട്ടീവ്, എയ്‌റോസ്‌പേസ്, പ്രോസസ്</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>ഹൈടെക്</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>സോഫ്റ്റ്‌വെയർ, സെമികണ്ടക്ടറുകൾ, പ്ലാറ്റ്‌ഫോമുകൾ</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>ആശയവിനിമയം, മാധ്യമം, വിവര സേവനങ്ങൾ</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>ഊർജം, വിഭവങ്ങൾ, യൂട്ടിലിറ്റികൾ</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>യാത്ര, ആതിഥ്യം</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>എയർലൈനുകൾ, ഹോട്ടലുകൾ, ടൂറിസം, ഗതാഗതം</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>പൊതു സേവനങ്ങൾ</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>സർക്കാർ, വിദ്യാഭ്യാസം, പൊതു സ്ഥാപനങ്ങൾ</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>ബിസിനസ് സേവനങ്ങൾ</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>പ്രൊഫഷണൽ, കൺസൾട്ടിംഗ്, B2B സേവനങ്ങൾ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>മറ്റുള്ളവ</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>മുകളിൽ ഇല്ല — നിങ്ങൾക്ക് സ്വയം ടൈപ്പ് ചെയ്യാം</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>നിങ്ങളുടെ അഭ്യർത്ഥന അയച്ചു, പക്ഷേ മറുപടി ലഭിച്ചില്ല, അതിനാൽ ബുക്കിംഗ് ഇതിനകം സൃഷ്ടിക്കപ്പെട്ടിരിക്കാം. വീണ്ടും അയയ്ക്കുന്നതിന് മുമ്പ് നിങ്ങളുടെ ബുക്കിംഗുകൾ പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>നിങ്ങളുടെ അഭ്യർത്ഥന അയച്ചു. അത് നിങ്ങളുടെ ബുക്കിംഗുകളിൽ കാണാം.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>പുതിയത്</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>തിരുത്തി</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>തിരുത്തലിനുള്ള മറുപടി</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>പങ്കെടുക്കുന്നവരുടെ എണ്ണം</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>വെർട്ടിക്കൽ (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>നിർത്തിയിടത്തുനിന്ന് തുടരണോ?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>വീണ്ടും തുടങ്ങുക</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>തുടരുക</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, ഇന്നൊവേഷൻ എക്സ്ചേഞ്ച് അല്ലെങ്കിൽ ഹാക്കത്തോൺ</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Orvo-യിൽ ഒരു പ്രഭാഷണം, ഓൾ ഹാൻഡ്സ് അല്ലെങ്കിൽ ചടങ്ങ്</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>സിസ്റ്റം കീറിംഗ് ഉപയോഗിക്കാനായില്ല. അത് അൺലോക്ക് ചെയ്ത് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>ഡാറ്റ സ്റ്റോറി അല്ലെങ്കിൽ ഡാഷ്‌ബോർഡ്</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>AI ഏജന്റ് അല്ലെങ്കിൽ അസിസ്റ്റന്റ്</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>ഇന്ററാക്ടീവ് ഇൻസ്റ്റലേഷൻ</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>%s അക്ഷരം കൂടി വേണം</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>%s അക്ഷരങ്ങൾ കൂടി വേണം</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>%s-ന് റദ്ദാക്കി</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>%s-ന് നിരസിച്ചു</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>മാനേജറുടെ മാറ്റ അഭ്യർത്ഥന</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>മാനേജർ പുതിയ തീയതി ആവശ്യപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>നിരസിക്കാനുള്ള കാരണം</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>എൻഗേജ്മെന്റ് · എഡിറ്റിംഗ്</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>കഴിഞ്ഞ തീയതി</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>അംഗീകരിച്ചു</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>നിറഞ്ഞു</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>കഴിഞ്ഞു</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>ഭാഗികം</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>വളരെ നേരത്തെ</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>ഈ ദിവസം തുറന്ന സമയഭാഗങ്ങളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 ബാഡ്ജ്</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>ഒരു ബുക്കിങ്ങിൽ പരമാവധി %s പങ്കെടുക്കുന്നവർ മാത്രം. തുടരാൻ %s പേരെ നീക്കം ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>ഈ ആപ്പ് പതിപ്പിന് ചില ചോദ്യങ്ങൾ കാണിക്കാനായില്ല, അവ ഒഴിവാക്കി: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>ഈ ആപ്പിന് വായിക്കാൻ കഴിയാത്ത രൂപത്തിലാണ് ചോദ്യാവലി വന്നത്.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>അതെ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ഇല്ല</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>ബുക്കിംഗ് ക്ലിപ്പ്ബോർഡിലേക്ക് പകർത്തി</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>ബാഡ്ജ് ക്ലിപ്പ്ബോർഡിലേക്ക് പകർത്തി</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>%s ലെ സ്ഥിരീകരിച്ച ബുക്കിംഗുകൾ ഇവിടെ കാണാം</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s ഇവന്റ്</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s ഇവന്റുകൾ</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>മെനു വികസിപ്പിക്കുക</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>മെനു ചുരുക്കുക</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>ഇതുവരെ Orvo-യ്ക്ക് തയ്യാറായിട്ടില്ല</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>ക്ലയന്റിന് ഇപ്പോൾ ഒരു Orvo ഇടപെടൽ ആവശ്യമില്ല, അല്ലെങ്കിൽ അതിന് ഇനിയും തയ്യാറായിട്ടില്ല. ട്രാക്കിലേക്ക് ഇറങ്ങുന്നതിനു മുമ്പ്, പ്രശ്നം വ്യക്തമാക്കാനും എക്സിക്യൂട്ടീവ് പിന്തുണ ഉറപ്പാക്കാനും പ്രതീക്ഷകൾ ഏകോപിപ്പിക്കാനും പര്യവേക്ഷണത്തിന് മതിയായ ഇടം ഒരുക്കാനും Client Partner സഹായിക്കണം.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>ഇടപെടൽ നിർദ്ദേശിക്കുന്നതിനു മുമ്പ് പ്രശ്നം നിർവചിക്കുന്ന ഒരു സംഭാഷണം നടത്തുക.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>ഉത്തരവാദിത്തമുള്ള എക്സിക്യൂട്ടീവിനെയും അവർ എടുക്കേണ്ട തീരുമാനത്തെയും കണ്ടെത്തുക.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>തുറന്ന മനസ്സ് വർധിപ്പിക്കാനും നിശ്ചിത പരിധിക്കായുള്ള ആവശ്യം വളരെ നേരത്തേ ഉയരുന്നത് കുറയ്ക്കാനും ഒരു ചെറിയ പ്രചോദന സെഷൻ ഉപയോഗിക്കുക.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>ഒരു വേഗത്തിലുള്ള ലാപ്പ്</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk ശുപാർശ ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>സാധ്യതയുണ്ട്, എന്നാൽ ഒരു പൂർണ്ണ റേസിനു മുമ്പ് ഈ അവസരത്തിന് കൂടുതൽ ഊർജ്ജമോ വ്യക്തതയോ ആവശ്യമാണ്. മേഖലാധിഷ്ഠിത ഉദാഹരണങ്ങളും പൊതുവായ കഴിവുകളും ഉൾപ്പെടുന്ന ഒരു Skimwalk ക്ലയന്റിനെ വിലയിരുത്താനും അവർ സ്റ്റാർട്ടിംഗ് ഗ്രിഡിന് തയ്യാറാണോ എന്ന് തീരുമാനിക്കാനും സഹായിക്കും.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>ക്ലയന്റിന്റെ വെല്ലുവിളിയോട് അടുത്ത മേഖലാധിഷ്ഠിത ഉദാഹരണങ്ങളോടെ ഒരു Skimwalk ബുക്ക് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>എക്സിക്യൂട്ടീവ് പിന്തുണയും പര്യവേക്ഷണത്തിനുള്ള താൽപ്പര്യവും പരിശോധിക്കാൻ ടൂർ ഉപയോഗിക്കുക.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>പൂർണ്ണ റേസിലേക്ക് നീങ്ങാൻ എന്തെല്ലാം ശരിയാകണം എന്നതിൽ ധാരണയിലെത്തുക.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>റേസിനുള്ള സമയമായി</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>ക്ലയന്റ് Innovation Exchange-ന് വളരെ അനുയോജ്യമാണ്. വെല്ലുവിളിയെ മുൻഗണന നിശ്ചയിച്ച അനുമാനങ്ങൾ, പ്രോട്ടോടൈപ്പുകൾ, തെളിവുകളുടെ അടിസ്ഥാനത്തിലുള്ള പരിഹാര മാർഗങ്ങൾ എന്നിവയാക്കി മാറ്റാൻ രൂപകൽപ്പന ചെയ്ത 8 ആഴ്ചത്തെ റേസാണിത്.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>8 ആഴ്ചത്തെ സമയപരിധിയും എക്സിക്യൂട്ടീവ് ചെക്ക്‌പോയിന്റുകളും ഉറപ്പിക്കുക.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>ആദ്യ ദിവസത്തിനു മുമ്പ് വെല്ലുവിളിയുടെ പ്രസ്താവന ഒരുമിച്ച് എഴുതുക.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>അവസാനം ക്ലയന്റ് എടുക്കാൻ ആഗ്രഹിക്കുന്ന തീരുമാനം വ്യക്തമാക്കുക.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>വിജയകരമായ ഒരു സീസൺ കെട്ടിപ്പടുക്കുക</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>തന്ത്രപരമായ ആസൂത്രണം</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>ക്ലയന്റ് ഒരു റേസിന് മാത്രമല്ല തയ്യാറായിരിക്കുന്നത്. ശക്തമായ പിന്തുണ, തുറന്ന മനസ്സ്, സമയം, കാലക്രമേണ പല Orvo റേസുകൾക്കും വഴിയൊരുക്കുന്ന ഒരു തന്ത്രപരമായ ചാർട്ടർ രൂപപ്പെടുത്താനുള്ള ആഗ്രഹം എന്നിവയോടെ ചാമ്പ്യൻഷിപ്പിന് പരമാവധി അനുയോജ്യത അവർ കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>തന്ത്രപരമായ വിഷയങ്ങളെയും ലക്ഷ്യങ്ങളെയും ചുറ്റിപ്പറ്റി ഒരു എക്സിക്യൂട്ടീവ് അജണ്ട രൂപപ്പെടുത്തുക.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>സാധ്യമായ നിരവധി റേസുകൾ കണ്ടെത്തി മൂല്യം, സാധ്യത, അടിയന്തിരത എന്നിവ അനുസരിച്ച് മുൻഗണന നിശ്ചയിക്കുക.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>തന്ത്രപരമായ ചാർട്ടറിനെ പരീക്ഷണങ്ങൾ, തീരുമാനങ്ങൾ, ഭാവി ഇടപെടലുകൾ എന്നിവയുടെ ഒരു റോഡ്മാപ്പാക്കി മാറ്റുക.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>പ്രശ്നം</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>ക്ലയന്റ് പ്രശ്നത്തെ എങ്ങനെ കാണുന്നു?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>പ്രശ്നം എത്രത്തോളം തുറന്നതാണോ, അത്രത്തോളം പര്യവേക്ഷണാത്മക കണ്ടെത്തലിനും ആശയരൂപീകരണത്തിനും പരിഹാര രൂപകൽപ്പനയ്ക്കും അനുയോജ്യത കൂടും.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>ക്ലയന്റിന്റെ മനസ്സിൽ ഇതിനകം ഒരു പരിഹാരമുണ്ട്; സ്ഥിരീകരണം മാത്രമാണ് അവർ തേടുന്നത്.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>ക്ലയന്റിന് ഇഷ്ടപ്പെട്ട ഒരു പരിഹാരമുണ്ട്; പരിമിതമായ മാറ്റങ്ങൾക്ക് മാത്രമേ തയ്യാറുള്ളൂ.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>ക്ലയന്റ് പ്രശ്നം മനസ്സിലാക്കുന്നു, എന്നാൽ ചില ബദൽ വഴികൾ ഇപ്പോഴും വിലയിരുത്തുകയാണ്.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>ക്ലയന്റിന് അവസരത്തിന്റെ പരിധി വ്യക്തമായി അറിയാം, എന്നാൽ വ്യത്യസ്ത പരിഹാര സമീപനങ്ങൾ പര്യവേക്ഷണം ചെയ്യാൻ ആഗ്രഹിക്കുന്നു.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>പ്രശ്നം ഏറെക്കുറെ നിർവചിക്കപ്പെട്ടിട്ടില്ല; അത് പരിഹരിക്കാൻ ആവശ്യമായ രീതിശാസ്ത്രത്തെക്കുറിച്ചോ സാങ്കേതികവിദ്യയെക്കുറിച്ചോ വ്യക്തമായ ധാരണയില്ല.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>പിന്തുണ</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>യഥാർത്ഥ എക്സിക്യൂട്ടീവ് പിന്തുണയുണ്ടോ?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>ഇടപെടലിനു ശേഷം അനുമാനങ്ങളെ തീരുമാനങ്ങളാക്കി മാറ്റാൻ Orvo-യ്ക്ക് എക്സിക്യൂട്ടീവ് അധികാരം ആവശ്യമാണ്.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>പിന്നീട് തീരുമാനങ്ങൾ മുന്നോട്ട് കൊണ്ടുപോകാൻ അധികാരമില്ലാത്ത ഒറ്റപ്പെട്ട സംരംഭം. ഉന്നത നേതൃത്വത്തിന്റെ പങ്കാളിത്തമില്ല.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>ഒരു ബിസിനസ് വിഭാഗത്തിന് താൽപ്പര്യമുണ്ട്, എന്നാൽ തിരിച്ചറിഞ്ഞ എക്സിക്യൂട്ടീവ് സ്പോൺസർ ഇല്ല.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>ഒരു എക്സിക്യൂട്ടീവ് സ്പോൺസർ ഉണ്ട്, എന്നാൽ ഇടയ്ക്കിടെ മാത്രമേ പങ്കെടുക്കൂ.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>ഒരു മുതിർന്ന എക്സിക്യൂട്ടീവ് സംരംഭം സജീവമായി പിന്തുടരുകയും പ്രധാന തടസ്സങ്ങൾ നീക്കാൻ സഹായിക്കുകയും ചെയ്യുന്നു.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>ഉന്നത നേതൃത്വത്തിലെ ഒരാൾ സജീവമായി ഇടപെടുന്നു, സന്നിഹിതനാണ്, ആ മേഖലയിൽ തീരുമാനമെടുക്കാനുള്ള അധികാരവുമുണ്ട്.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>അവ്യക്തത</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>അവ്യക്തതയോടുള്ള ക്ലയന്റിന്റെ സഹിഷ്ണുത എത്രയാണ്?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>ഫലം ഒരു നിശ്ചിത പരിധിയല്ല, പരീക്ഷിക്കാവുന്ന പഠനമായിരിക്കാം എന്ന് ക്ലയന്റ് മനസ്സിലാക്കുമ്പോൾ അനുയോജ്യത വർധിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>ഇടപെടലിന്റെ അവസാനം പരിധി, സമയക്രമം, വില എന്നിവ ഉൾപ്പെടെ പൂർണ്ണമായി നിർവചിച്ച ഒരു ഡെലിവറബിൾ പ്രതീക്ഷിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>പരിമിതമായ പര്യവേക്ഷണം അംഗീകരിക്കുന്നു, എന്നാൽ ഇപ്പോഴും ഏതാണ്ട് പൂർണ്ണമായ പ്രവചനക്ഷമത പ്രതീക്ഷിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>മുൻഗണന നിശ്ചയിക്കാനും തീരുമാനമെടുക്കാനും വ്യക്തമായ വഴിയുണ്ടെങ്കിൽ അനുമാനങ്ങൾക്ക് തയ്യാറാണ്.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>ഉടനടി കൃത്യമായ ഉത്തരം ലഭ്യമല്ലെങ്കിലും പ്രോട്ടോടൈപ്പുകൾക്കും പഠനത്തിനും മൂല്യം നൽകുന്നു.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>പരീക്ഷണത്തിന് തയ്യാറായ അനുമാനങ്ങളും പ്രോട്ടോടൈപ്പുകളുമായി ഇടപെടൽ അവസാനിപ്പിക്കുന്നതിൽ സന്തുഷ്ടരാണ്.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>സമയം</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>സമയക്രമം എങ്ങനെയാണ്?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>ട്രാക്കിന് ഇടം ആവശ്യമാണ്. കൂടുതൽ സൗകര്യമുള്ള സമയക്രമം ഒരു പൂർണ്ണ ചക്രം ഗുണമേന്മയോടെ പൂർത്തിയാക്കാനുള്ള സാധ്യത വർധിപ്പിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>അത്യന്തം അടിയന്തിരം. പ്രശ്നം നേരത്തേ തന്നെ പരിഹരിക്കപ്പെടേണ്ടതായിരുന്നു.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>ലഭ്യമായ സമയം വളരെ കുറവാണ്; ക്ലയന്റ് ഉടനടി ഒരു ഉത്തരം തേടുന്നു.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>കുറച്ച് സമയമുണ്ട്, എന്നാൽ ഹ്രസ്വകാല സമ്മർദ്ദം ഗണ്യമാണ്.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>കണ്ടെത്തലിനും ഏകോപനത്തിനും പ്രാരംഭ പ്രോട്ടോടൈപ്പിംഗിനും ന്യായമായ സമയമുണ്ട്.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>സമയക്രമം കുറഞ്ഞത് 8 ആഴ്ചത്തെ ഒരു പൂർണ്ണ Orvo ചക്രം അനുവദിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>തുറന്ന മനസ്സ്</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>പുതിയ സാധ്യതകളോട് ക്ലയന്റ് എത്രത്തോളം തുറന്ന മനസ്സോടെയാണ്?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>നിലവിലുള്ള വിശ്വാസങ്ങൾ സ്ഥിരീകരിക്കുക മാത്രമല്ല, പുതിയ ചോദ്യങ്ങൾ കണ്ടെത്താനും ക്ലയന്റ് തയ്യാറാകുമ്പോൾ Orvo കൂടുതൽ മൂല്യം സൃഷ്ടിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>നിലവിലുള്ള വിശ്വാസങ്ങൾ സ്ഥിരീകരിക്കുകയോ ആസ്ഥാനം ആവശ്യപ്പെട്ട ഒരു നടപ്പാക്കലിനെ സാധൂകരിക്കുകയോ വേണം.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>യഥാർത്ഥ അഭ്യർത്ഥനയിൽ കാര്യമായ മാറ്റം വരുത്താത്തിടത്തോളം ചെറിയ വ്യതിയാനങ്ങൾക്ക് തയ്യാറാണ്.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>ചില അനുമാനങ്ങളെ ചോദ്യം ചെയ്യാനും ബദലുകൾ താരതമ്യം ചെയ്യാനും തയ്യാറാണ്.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>പുതിയ പ്രശ്നങ്ങളിലും മാതൃകകളിലും അവസരങ്ങളിലും ജിജ്ഞാസ കാണിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>യഥാർത്ഥ സന്ദർഭത്തിനപ്പുറം തികച്ചും പുതിയ പ്രശ്നങ്ങളും പരിഹാരങ്ങളും കണ്ടെത്താൻ തയ്യാറാണ്.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>ബിസിനസ് പ്രശ്നത്തെ ആവശ്യപ്പെട്ട പരിഹാരത്തിൽ നിന്ന് വേർതിരിക്കുന്ന കണ്ടെത്തൽ ചോദ്യങ്ങൾ ചോദിക്കുക.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>പ്രോജക്ട് അഭ്യർത്ഥനയുടെ ഉടമ മാത്രമല്ല, ബിസിനസ് ഫലത്തിന്റെ ഉത്തരവാദി ആരാണെന്നും കണ്ടെത്തുക.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>വലിയ നിക്ഷേപത്തിന് മുമ്പ് അനിശ്ചിതത്വം കുറയ്ക്കാനുള്ള ഒരു മാർഗമായി Orvo-യെ അവതരിപ്പിക്കുക.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>സമയപരിധിയെ നയിക്കുന്നത് എന്താണെന്ന് പരിശോധിക്കുക — ഒരു യഥാർത്ഥ സംഭവമോ, അതോ തിടുക്കത്തിന്റെ ശീലമോ.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>കാഴ്ചപ്പാട് ചുരുക്കുന്നതിനു മുമ്പ് അത് വിശാലമാക്കാൻ മറ്റൊരു വ്യവസായത്തിൽ നിന്നുള്ള ഒരു ഉദാഹരണം കൊണ്ടുവരിക.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>ശുപാർശ ചെയ്യുന്ന Orvo പാത</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>മാനം തിരിച്ചുള്ള സ്കോറുകൾ</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>അടുത്ത നടപടികൾ</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>അടുത്ത സംഭാഷണത്തിനുള്ള മാർഗ്ഗനിർദ്ദേശം</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>വീണ്ടും ഉത്തരം നൽകുക</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: തിരികെ</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc അല്ലെങ്കിൽ രണ്ടു സെക്കൻഡ് അമർത്തുക: സൈൻ ഔട്ട്</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>ഈ സ്ക്രീനിൽ നിന്ന് സൈൻ ഔട്ട് ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>സ്ക്രീൻ സ്വാഗത പേജുകളിലേക്ക് മടങ്ങും.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>പങ്കെടുക്കുന്നയാളുടെ പൂർണ്ണ പേര്</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (ബാങ്കിംഗ്, ധനകാര്യ സേവനങ്ങൾ, ഇൻഷുറൻസ്)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (ആശയവിനിമയം, മാധ്യമം, സാങ്കേതികവിദ്യ)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (ഊർജം, വിഭവങ്ങൾ, യൂട്ടിലിറ്റികൾ)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>ജോലിപ്പേര് അല്ലെങ്കിൽ സ്ഥാനം</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>സ്ഥാനം (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>റോൾ (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>ഉദാ., തീരുമാനമെടുക്കുന്നയാൾ, സ്വാധീനിക്കുന്നയാൾ</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>ഇതുവരെ ബാഡ്ജ് കോഡ് ഇല്ല</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>എല്ലാം പ്രിന്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>എല്ലാം ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>ഒരു ദിവസം നിർദ്ദേശിക്കുക</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>പ്രസിദ്ധീകരിച്ച് മുറികൾ ബുക്ക് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>ക്ഷണം പങ്കിടുക</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>അജണ്ട മാറ്റണോ?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>നിലവിലെ ബ്ലോക്കുകൾ നീക്കം ചെയ്യപ്പെടും, അവ ബുക്ക് ചെയ്ത മുറികൾ ഒഴിവാക്കപ്പെടും.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>മാറ്റുക</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>പ്രധാന പ്രവർത്തനങ്ങൾ ആധുനികവൽക്കരിക്കുന്ന അതിവേഗം വളരുന്ന കമ്പനി.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>ശക്തമായ നവീകരണ അജണ്ടയുള്ള വിപണിയിലെ മുൻനിര സ്ഥാപനം.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>വിപുലമായ ഡിജിറ്റൽ പരിവർത്തനം ആരംഭിക്കുന്ന പരമ്പരാഗത സ്ഥാപനം.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>ഒരു സംയുക്ത നവീകരണ റോഡ്മാപ്പിൽ നേതൃത്വത്തെ ഒന്നിപ്പിക്കുക.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>ഓൾ ഹാൻഡ്‌സ്, ബിരുദദാനം, ടെക് ടോക്ക്…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>ബിസിനസ് നേതാക്കൾ</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>സി-ലെവൽ</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>ഇവന്റിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>അടുത്ത വളർച്ചാ തരംഗത്തിനായി എഐ, ക്ലൗഡ് പരിഹാരങ്ങൾ പര്യവേക്ഷണം ചെയ്യുക.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>നവീകരണ ടീം</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>പുതുക്കൽ ചർച്ച, സിഐഒ പങ്കെടുക്കും.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>സ്വന്തം ഡാറ്റയിലും പ്രക്രിയകളിലും നിർമ്മിച്ച പ്രവർത്തിക്കുന്ന ഡെമോകൾ കാണുക.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>സാങ്കേതിക ടീം</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>സാങ്കേതിക നേതാക്കൾ</translation>
    </message>
    <message>
        <source>you</source>
        <translation>നിങ്ങൾ</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>ഫിസിക്കൽ എഐ</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>ഭൗതിക ലോകത്ത് പ്രവർത്തിക്കുന്ന റോബോട്ടിക്സും എഐയും.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>കമ്പ്യൂട്ടർ വിഷൻ</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>ചിത്രങ്ങളും വീഡിയോയും വായിക്കൽ: പരിശോധന, എണ്ണൽ, സുരക്ഷ.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>ഡാറ്റയ്ക്കും സേവനത്തിനുമുള്ള എഐ</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>ഉപഭോക്തൃ ഡാറ്റയിൽ അസിസ്റ്റന്റുകൾ, ഏജന്റുകൾ, തീരുമാനങ്ങൾ.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>ഐഒടിയും കണക്റ്റഡ് പ്രവർത്തനങ്ങളും</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>സെൻസറുകൾ, ടെലിമെട്രി, ഫീൽഡിൽ നിന്നുള്ള വിവരങ്ങളോടുള്ള പ്രതികരണം.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>ഡിജിറ്റൽ ട്വിൻ</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>സിമുലേറ്റ് ചെയ്യാനുള്ള ഒരു പ്ലാന്റിന്റെയോ ഉൽപ്പന്നത്തിന്റെയോ പ്രക്രിയയുടെയോ തത്സമയ മാതൃക.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — എആർ, വിആർ, എംആർ</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>പരിശീലനം, മാർഗനിർദേശിത പരിപാലനം, ഇമ്മേഴ്‌സീവ് വാക്ക്‌ത്രൂകൾ.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>സൈബർ സുരക്ഷ</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>ഭീഷണി കണ്ടെത്തൽ, സീറോ ട്രസ്റ്റ്, സുരക്ഷാ പ്രവർത്തനങ്ങൾ.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>പോസ്റ്റ്-ക്വാണ്ടം ക്രിപ്റ്റോഗ്രഫി (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>കീകൾ, സർട്ടിഫിക്കറ്റുകൾ, ഡാറ്റ എന്നിവയുടെ ക്വാണ്ടം-സുരക്ഷിത മൈഗ്രേഷൻ.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>എസ്എപിയും എന്റർപ്രൈസ് കോറും</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>എസ്/4ഹാന യാത്രകൾ, ക്ലീൻ കോർ, എന്റർപ്രൈസ് പ്രക്രിയകൾ.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>ക്ലൗഡും പ്ലാറ്റ്‌ഫോമുകളും</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>മൈഗ്രേഷൻ, ലാൻഡിംഗ് സോണുകൾ, പ്ലാറ്റ്‌ഫോം എഞ്ചിനീയറിംഗ്.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>ഡാറ്റയും അനലിറ്റിക്സും</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>ഡാറ്റ പ്ലാറ്റ്‌ഫോമുകൾ, ഗവേണൻസ്, തീരുമാന ഡാഷ്‌ബോർഡുകൾ.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>നിലവിലുള്ള ഉപഭോക്താവ്</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>സർക്കാർ സ്ഥാപനം</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>സാധ്യതയുള്ള ഉപഭോക്താവ്</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>കലണ്ടർ</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>ആക്സസിബിലിറ്റി</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>ചലനം കുറയ്ക്കുക</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>ആനിമേഷനുകളും സംക്രമണങ്ങളും ഉടൻ അവസാനിക്കും</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>എല്ലാ %s ബാഡ്ജുകളും കാണാൻ സ്വൈപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>എല്ലാ ബാഡ്ജുകളും തുറക്കുക</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>അയച്ചില്ല: ഈ ടിക്കറ്റ് അടച്ചിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>അപ്‌ലോഡ് റദ്ദാക്കി: ടിക്കറ്റ് അയച്ചില്ല</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>നിങ്ങളുടെ സൈൻ-ഇൻ ഓർമ്മിക്കപ്പെടില്ല: സിസ്റ്റം കീറിംഗ് അത് സൂക്ഷിച്ചില്ല. അടുത്ത തവണ വീണ്ടും സൈൻ ഇൻ ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>സെർവർ മറുപടി നൽകുന്നതിന് മുമ്പ് കണക്ഷൻ മുറിഞ്ഞു. നിങ്ങളുടെ മാറ്റം സംരക്ഷിക്കപ്പെട്ടിട്ടുണ്ടാകില്ല: വീണ്ടും ശ്രമിക്കുന്നതിന് മുമ്പ് പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>നിരസിക്കുക</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>ഫോട്ടോ മാറ്റുക</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>വീണ്ടും അറ്റാച്ച് ചെയ്യാനായില്ല: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>സ്വീകാര്യമല്ലാത്ത ഫയൽ തരം: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>പരമാവധി %s അക്ഷരങ്ങൾ</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>നിങ്ങളുടെ ടിക്കറ്റ് സൃഷ്ടിച്ചിരിക്കാം, പക്ഷേ മറുപടി നഷ്ടപ്പെട്ടു. വീണ്ടും അയയ്ക്കുന്നതിന് മുമ്പ് നിങ്ങളുടെ ടിക്കറ്റുകൾ പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>ടിക്കറ്റ് സൃഷ്ടിച്ചില്ല. നിങ്ങൾക്ക് ഇത് വീണ്ടും അയയ്ക്കാം.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>സംഭാഷണം പുതുക്കാൻ കഴിഞ്ഞില്ല: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>പട്ടിക പുതുക്കാൻ കഴിഞ്ഞില്ല: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>അക്കൗണ്ട് നിലവിലുണ്ട്</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>%s സൃഷ്ടിച്ചതിനുള്ള മറുപടി നഷ്ടപ്പെട്ടു, പക്ഷേ അക്കൗണ്ട് സൃഷ്ടിച്ചു. അതിന്റെ ഒറ്റത്തവണ പാസ്‌വേഡ് കാണിക്കാനാവില്ല: കൈമാറാൻ ഒന്ന് സജ്ജമാക്കാൻ അതിന്റെ പാസ്‌വേഡ് പുനഃസജ്ജമാക്കുക.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>അക്കൗണ്ട് %s സൃഷ്ടിച്ചില്ല. നിങ്ങൾക്ക് വീണ്ടും സൃഷ്ടിക്കാം.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>മൈക്രോഫോൺ തയ്യാറാകുന്നു…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>വോയ്‌സ് സന്ദേശം ശരിയായി റെക്കോർഡ് ചെയ്തില്ല, അയച്ചില്ല. ദയവായി വീണ്ടും റെക്കോർഡ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>ജാലകം അതിന്റെ ആദ്യ പേജിൽ തുറന്നു: --open-ന് ഒരു വിലാസം വേണം, ഉദാ. --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>ജാലകം അതിന്റെ ആദ്യ പേജിൽ തുറന്നു: --open പരമാവധി %s അക്ഷരങ്ങളുള്ള വിലാസം സ്വീകരിക്കും; നൽകിയതിൽ %s ഉണ്ട്</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>ജാലകം അതിന്റെ ആദ്യ പേജിൽ തുറന്നു: --open &quot;/&quot; ൽ തുടങ്ങുന്ന ഈ പ്രോഗ്രാമിന്റെ വിലാസം സ്വീകരിക്കും, ഉദാ. /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>ബുക്കിംഗ് സ്ഥിരീകരിച്ചിട്ടില്ല</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>സെർവർ മറുപടി നൽകിയില്ല, അതിനാൽ ബുക്കിംഗ് നടന്നിട്ടുണ്ടാകാം. വീണ്ടും ബുക്ക് ചെയ്യുന്നതിന് മുമ്പ് മുറിയുടെ സമയങ്ങൾ നോക്കുക.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>സെർവർ മറുപടി നൽകിയില്ല, മുറി ബുക്ക് ചെയ്തിട്ടില്ല. നിങ്ങൾക്ക് വീണ്ടും ബുക്ക് ചെയ്യാം.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>ബുക്ക് ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>സ്ഥിരീകരിച്ചിട്ടില്ല: മുറി പരിശോധിക്കുക</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>അക്കൗണ്ട് %s നിലവിലുണ്ട്, എന്നാൽ ഈ റോളുകൾ സജ്ജമാക്കിയിട്ടില്ല: %s. റോളുകൾ നിയന്ത്രിക്കുക വഴി അവ സജ്ജമാക്കുക.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>അക്കൗണ്ട് %s നിലവിലുണ്ട്, എന്നാൽ ഈ റോളുകൾ സജ്ജമാക്കിയിട്ടുണ്ടാകില്ല: %s. റോളുകൾ നിയന്ത്രിക്കുക വഴി അവ പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>അക്കൗണ്ട് %s നിലവിലുണ്ട്: നിങ്ങളുടെ മുൻ ശ്രമം അത് സൃഷ്ടിച്ചു. അതിന്റെ പാസ്‌വേഡ് റീസെറ്റ് ചെയ്യാൻ പട്ടികയിൽ അത് കണ്ടെത്തുക.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>വീണ്ടും തിരുത്തുന്നതിന് മുമ്പ് ബുക്കിംഗ് തുറന്ന് അതിലെ വിവരങ്ങൾ നോക്കുക.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>വീണ്ടും റേറ്റ് ചെയ്യുന്നതിന് മുമ്പ് ഈ വിഭാഗത്തിന് നിങ്ങൾ നൽകിയ റേറ്റിംഗ് നോക്കുക.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>തുടരാൻ വീണ്ടും സേവ് ചെയ്യുക: ഏറ്റവും മോശം അവസ്ഥയിൽ വിലയിരുത്തൽ രണ്ടുതവണ സൂക്ഷിക്കപ്പെടും.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>സെർവറിന്റെ മറുപടി എത്തിയില്ല, അതിനാൽ പങ്കിടാൻ ഇതുവരെ ലിങ്ക് ഇല്ല. വീണ്ടും പങ്കിടുക: ഒരിക്കൽ കൂടി ചോദിക്കുന്നതിൽ ദോഷമില്ല.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>മാറ്റം വീണ്ടും ശ്രമിക്കുക: നിങ്ങളുടെ നിലവിലെ പാസ്‌വേഡ് നിരസിക്കപ്പെട്ടാൽ, പുതിയത് സേവ് ചെയ്യപ്പെട്ടു.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>വീണ്ടും സജ്ജമാക്കുക: അതേ പുതിയ പാസ്‌വേഡ് കൊണ്ട് ദോഷമില്ല.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>പിന്നീട് വീണ്ടും സൈൻ ഇൻ ചെയ്യാൻ ശ്രമിക്കുക: നിങ്ങളുടെ അക്കൗണ്ട് ഇല്ലെങ്കിൽ, അത് ഇല്ലാതാക്കി.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>ഈ ഉപയോക്തൃനാമവും പാസ്‌വേഡും ഉപയോഗിച്ച് സൈൻ ഇൻ ചെയ്യാൻ ശ്രമിക്കുക: അഭ്യർത്ഥന അയച്ചിട്ടുണ്ടെങ്കിൽ, അത് അംഗീകാരം കാത്തിരിക്കുന്നുവെന്ന് നിങ്ങളെ അറിയിക്കും.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>വീണ്ടും അഭ്യർത്ഥിക്കുന്നതിന് മുമ്പ് നില പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>വീണ്ടും മാറുന്നതിന് മുമ്പ് പ്രൊഫൈലിൽ നിങ്ങളുടെ റോൾ നോക്കുക.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>%s നുള്ള സെർവറിന്റെ മറുപടി എത്തിയില്ല, അതിനാൽ ഇത് ഇതുവരെ അറ്റാച്ച് ചെയ്തിട്ടില്ല. വീണ്ടും അയയ്ക്കുക: ടിക്കറ്റ് ഓരോ ഫയലും ഒരിക്കൽ മാത്രം കാണിക്കും.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>ഡാഷ്‌ബോർഡ് ഡാറ്റ ലോഡ് ചെയ്യാൻ കഴിഞ്ഞില്ല. നിങ്ങളുടെ കണക്ഷൻ പരിശോധിച്ച് വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>സംഭാഷണം</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>അയച്ചില്ല. വീണ്ടും അയയ്ക്കുക</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>ശബ്ദ സന്ദേശം പ്ലേ ചെയ്യുക, %s / %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>ശബ്ദ സന്ദേശം താൽക്കാലികമായി നിർത്തുക, %s / %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>ശബ്ദ സന്ദേശം തയ്യാറാകുന്നു, %s / %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>%s ഡൗൺലോഡ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>ചിത്രം %s തുറക്കുക</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>വീഡിയോ %s തുറക്കുക</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>ഓഡിയോ %s തുറക്കുക</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>ഫയൽ %s തുറക്കുക</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>ഒരു വോയ്സ് സന്ദേശം ഇപ്പോഴും അയച്ചുകൊണ്ടിരിക്കുന്നു. ഇപ്പോൾ സൈൻ ഔട്ട് ചെയ്താൽ അത് അയയ്ക്കില്ല.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>ഒരു ഫയൽ ഇപ്പോഴും അയച്ചുകൊണ്ടിരിക്കുന്നു. ഇപ്പോൾ സൈൻ ഔട്ട് ചെയ്താൽ അത് അയയ്ക്കില്ല.</translation>
    </message>
</context>
</TS>