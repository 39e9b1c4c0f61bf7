<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta" sourcelanguage="en">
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
        <translation>%s பங்கேற்பாளர்கள்</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s பேட்ஜ்கள்</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>வரம்பை விட %s எழுத்து(கள்) கூடுதல்</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s உருவாக்கப்பட்டன, %s உருவாக்க முடியவில்லை: அறை ஏற்கனவே முன்பதிவு செய்யப்பட்டிருந்தது.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s நாள்</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>ஒன்றுக்கு %s</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>நிகழ்ச்சி நிரலில் %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s உருப்படி(கள்)க்கு இன்னும் விலைப்புள்ளி இல்லை.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s நிமி</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>வெளிப் பங்குதாரர் தேவை: %s</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>பதில் கிடைக்காதவை: %s</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>%s புதியவர்கள்</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s புதிய அறிவிப்புகள்</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s (மொத்தம் %s)</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s / %s உருப்படிகள்</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s / %s கையொப்பமிட்டனர்</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s / %s கையொப்பமிட்டனர் · %s-க்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>நிலுவையில் %s</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s பேர்</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>%s ஆதரவாளர்கள் · %s நடுநிலையாளர்கள் · %s விமர்சகர்கள்</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s மதிப்பீடு</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s மதிப்பீடுகள்</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s மறுதிட்டமிடப்பட்டன</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>%s தீர்க்கப்பட்டன</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>%s அறை முன்பதிவு(கள்) உருவாக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s அறைகள்</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>அமைப்பு: %s</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>இன்று %s நேரங்கள் காலியாக உள்ளன</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s வருகைகள்</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>காத்திருப்பில் %s</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>விலைப்புள்ளிக்காகக் காத்திருப்பவை: %s</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>அறை இல்லாதவை: %s</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>%s% பயன்படுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>%s%% பேர் வந்தனர் (எதிர்பார்த்தது %s)</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, உங்கள் படத்தைப் பயன்படுத்த உங்கள் அனுமதி தேவை.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s நாள்</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>%s நாள் முன்பு</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s மணி</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s மணி %s</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>%s மணி நேரம் முன்பு</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%s மணி நேரம் காலி</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s நிமி</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>%s நிமிடம் முன்பு</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s மேலும்</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 புதிய அறிவிப்பு</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. நீங்கள் ஆராய விரும்பும் முக்கியத் தொழில்நுட்பத் துறைகள் எவை?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. உங்கள் முக்கிய வணிகச் சவால்கள் அல்லது கவனம் செலுத்தும் துறைகள் எவை?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. யார் கலந்துகொள்வார்கள், அவர்களின் பொறுப்புகள் என்ன?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. நீங்கள் தீர்க்க விரும்பும் குறிப்பிட்ட பிரச்சினைகள் என்ன?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. இந்த அமர்விலிருந்து நீங்கள் என்ன பெற எதிர்பார்க்கிறீர்கள்?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>ஒரு தொகுதிக்குக் குறைந்தது 15 நிமிடங்கள் தேவை.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>கீழே உள்ள ஒவ்வொரு பிரிவும் கையொப்பமிட்ட பிறகே முன்பதிவு அங்கீகரிக்கப்படும்.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>கிளையன்ட் பார்ட்னர் ஒரு தேதியை முன்பதிவு செய்து, ஒவ்வொரு பிரிவிடமிருந்தும் தமக்கு என்ன தேவை என்று தெரிவிக்கிறார்.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>வாடிக்கையாளரின் துறையில் உரையாடல் அல்லது முகவர் டெமோ.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>அனுபவத்தை உங்களுக்கேற்ப வடிவமைக்க சில கேள்விகள்.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>உங்கள் அணுகலை ஒரு மேலாளர் அங்கீகரிக்க வேண்டும். அது நடந்தவுடன் உங்களுக்கு அறிவிப்பு வரும் — நீங்கள் செயலியை மூடலாம்.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>ஒவ்வொரு கோரிக்கையையும் ஒரு மேலாளர் பரிசீலிக்கிறார். அது அங்கீகரிக்கப்பட்டவுடன், நீங்கள் தேர்ந்தெடுத்த கடவுச்சொல்லுடன் உள்நுழையலாம்.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>கோரிக்கையை ஒரு மேலாளர் பரிசீலிக்கிறார். அங்கீகரிக்கப்பட்டதும் இந்தப் பயனர் பெயருடன் உள்நுழைந்து, முதல் முறை நுழையும்போது உங்கள் கடவுச்சொல்லை அமைப்பீர்கள்.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>ஒரு காலை நேரம்,
அல்லது ஒரு முழு
வாரம்.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>உருவாக்கிய பிறகு ஒருமுறைக் கடவுச்சொல் உருவாக்கப்பட்டுக் காட்டப்படும் — அதை உரியவரிடம் தெரிவியுங்கள், பின்னர் அதை மீட்டெடுக்க முடியாது.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>இந்த வாடிக்கையாளரின் பிரச்சினைக்காக உருவாக்கிய இயங்கும் முன்மாதிரி.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>அணுகல் டிக்கெட்</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>அங்கீகரிக்கப்பட்ட அணுகல்</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>அணுகல் பேட்ஜ்கள்</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>அணுகல் தகவல்</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>எந்த உலாவியிலிருந்தும் உடனே அணுகலாம்</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>அணுகல் கோரிக்கை நிராகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>கணக்கு</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>இந்த நிகழ்வுக்கு நிதியளிக்கும் கணக்கு / பிரிவு</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>கணக்கு உருவாக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>கணக்கு பொறுப்பாளர்</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>செயல்</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>செயலில்</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>சேர்</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>பங்கேற்பாளரைச் சேர்</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>மேலும் சேர் (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>ஒரு நாளைச் சேர்</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>ஒரு சிற்றெழுத்தைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>ஒரு எண்ணைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>ஒரு குறியீட்டைச் சேர்க்கவும் (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>ஒரு பேரெழுத்தைச் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>மற்றொரு பங்கேற்பாளரைச் சேர்</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>மற்றொரு நாளைச் சேர்</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>தொகுதியைச் சேர்</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>இந்த வருகைக்கான பங்கேற்பாளர்கள் பற்றிய தகவலைச் சேர்க்கவும் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>விலையைச் சேர்</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>இந்த வருகைக்கு வருபவர்களைச் சேர்க்கவும்; அவர்களின் பேட்ஜ்கள் அச்சிடத் தயாராக இங்கே உருவாக்கப்படும்.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>நாள்காட்டியில் சேர்</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>உங்கள் நாள்காட்டியில் சேர்க்கவும்</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>கூடுதல் குறிப்புகள்</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>நிர்வாகி</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>மேம்பட்டது</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>மதியம்</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>நிகழ்ச்சி நிரல்</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>நிகழ்ச்சி நிரலும் அறைகளும்</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>அஜைல் கூடம்</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>அஜைல், விளக்கவுரை, மாநாட்டு மற்றும் சிந்தனைக் கூடங்கள் — முழு ஈடுபாட்டுக்கான அதே ஒப்புதல் நடைமுறையுடன், தனியாகவும் முன்பதிவு செய்யலாம்.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>அஜைல், விளக்கவுரை, மாநாட்டு அல்லது சிந்தனைக் கூடம்</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>வாடிக்கையாளருடன் ஒப்புக்கொள்ளப்பட்டது</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>எச்சரிக்கைகள்</translation>
    </message>
    <message>
        <source>All</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>அனைத்து %s கையொப்பங்களும் கிடைத்துவிட்டன.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>அனைத்து செயல்களும்</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>அனைத்து வளங்களும்</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>அனைத்தையும் பார்த்துவிட்டீர்கள்!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>நாள் முழுவதும்</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>எல்லா நாட்களும்</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>அனைத்துப் பிரிவுகளும் கையொப்பமிட்டன</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>எல்லாக் காலமும் · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>ஏற்கனவே அணுகல் உள்ளதா? உள்நுழைக</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>ஒரு நிர்வாகி உங்களைத் தொழில்நுட்பம் &amp; வடிவமைப்பு, சந்தைப்படுத்தல் அல்லது வணிகப் பிரிவில் சேர்க்கலாம்.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>ஒரு நிர்வாக ஆதரவாளர் ஈடுபட்டுள்ளார்</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>பார்வையாளர்களுக்கு ஏற்ப தற்போதைய தயாரிப்பின் நேரடி காட்சி.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>நாங்கள் தயாராக உதவ, கேள்விகளுக்குப் பதிலளிக்கவும்</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>அந்தப் பிரிவைச் சேர்ந்த எவர் ஒருவரும் கையொப்பமிடலாம். மூன்று கையொப்பங்கள் தேவை — ஒரு பிரிவுக்கு ஒன்று.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>அறை, விருந்தினர்கள் அல்லது விருந்தோம்பல் பற்றி அவர்கள் அறிய வேண்டியது ஏதேனும் உள்ளதா?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>குழு அறிய வேண்டியது ஏதேனும்…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook டெஸ்க்டாப் அல்லது பிற</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>ஒப்புதல் பிரிவுகள்</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>அங்கீகரி</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>%s (%s) அவர்களை அங்கீகரிக்கவும்</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>முன்பதிவை அங்கீகரி</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>பயனரை அங்கீகரி</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>உங்கள் Wear OS வாட்சில் காட்டப்படும் குறியீட்டை அங்கீகரிக்கவும்</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>இந்த முன்பதிவை அங்கீகரிக்கவா?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>அங்கீகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>ஒவ்வொரு பிரிவும் கையொப்பமிட்ட பிறகே அங்கீகரிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>அங்கீகரிக்கப்பட்டது, ஆனால் பிரிவு அமைக்கப்படவில்லை: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>காப்பகப்படுத்திய உரையாடல்கள்</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>இந்த முன்பதிவை நிச்சயமாக ரத்துசெய்ய விரும்புகிறீர்களா? இந்தச் செயலைத் திரும்பப்பெற முடியாது.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>%s-ஐ நிச்சயமாக நீக்க விரும்புகிறீர்களா? இந்தச் செயலைத் திரும்பப்பெற முடியாது.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>நிச்சயமாக வெளியேற விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>நிச்சயமாக வெளியேற விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>பிரிவுகள் வெற்றிகரமாகப் புதுப்பிக்கப்பட்டன!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>சுமார் 40 பேர், மதிய உணவு உட்பட.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>வருகை நேரங்கள், ஓட்டுநர்கள், சிறப்புத் தேவைகள்</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>புதிய தேதியைக் கோரு</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>புதிய நேரத்தைக் கோரு</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>உங்களை அழைத்தவரிடம் புதிய இணைப்பைக் கேளுங்கள்.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>தகவலைத் திருத்தக் கோரு</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>%s அன்று ஆய்வு செய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>ஆய்வு, பிறகு முன்பதிவு, பிறகு அங்கீகாரம்.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>முன்பதிவாக மாறிய ஆய்வுகள்</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>பங்குகளை ஒதுக்கு</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>குறைந்தது %s எழுத்துகள்</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>குறைந்தது 2 எழுத்துகள்</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>குறைந்தது 8 எழுத்துகள்</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>குறைந்தது ஒரு பங்கையாவது தேர்ந்தெடுக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>கோப்பை இணை</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>தலைமை ஒப்புதல் இணைப்பு</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>இணைப்புகள் (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>இணைப்புகள் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>பங்கேற்பாளர்கள்</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>பங்கேற்பாளர்கள் (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>பங்கேற்பாளர்கள் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>பங்கேற்பாளர் எண்ணிக்கை அறையின் கொள்ளளவான %s-ஐ மீறுகிறது</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>இப்போதே புதுப்பி</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>புதுப்பிப்பு கட்டாயம்</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>செயலியைத் தொடர்ந்து பயன்படுத்த இப்போதே புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>செயலியைத் தொடர்ந்து பயன்படுத்தப் புதுப்பிக்கவும்.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>ஆடியோ</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>தணிக்கை</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>கிடைக்கிறது</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>இப்போது கிடைக்கிறது</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>கிடைக்கும் நேரங்கள்</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>சுயவிவரப் படம் வெற்றிகரமாகப் புதுப்பிக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>சராசரிப் பங்கேற்பாளர்கள்</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>சராசரிச் செலவு</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>சராசரிப் பொருத்த மதிப்பெண்</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>ஒவ்வொரு அம்சத்துக்கும் சராசரி, 1 முதல் 5 வரை.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>சராசரி மதிப்பெண், அங்கீகரிக்கப்பட்டவை</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>சராசரி மதிப்பெண், அங்கீகரிக்கப்படாதவை</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>கையொப்பத்துக்கான சராசரி நாட்கள்</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>உள்நுழைவுக்குத் திரும்பு</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>முன்பதிவு விருப்பங்களுக்குத் திரும்பு</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>உள்நுழைவுக்குத் திரும்பு</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>பேட்ஜ்</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>பைகள் தயார்</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>இசைக்குழு அல்லது இசை</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>பதாகைகள் தயாரிக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>அடிப்படைத் தகவல்</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>உங்கள் பேட்ஜுக்கு முன்</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>பயோமெட்ரிக் உள்நுழைவு தோல்வியடைந்தது: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>முன்பதிவு செய்</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>%s-ஐ முன்பதிவு செய்</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>அறையை முன்பதிவு செய்</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>இப்போதே முன்பதிவு செய்</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>முன்பதிவானது</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>முன்பதிவு செய்தவர்</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>முன்பதிவு விவரங்கள்</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>முன்பதிவு ID தேவை</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>முன்பதிவுத் தகவல்</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>முன்பதிவு வெற்றிகரமாக அங்கீகரிக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>முன்பதிவு ரத்துசெய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>முன்பதிவு வெற்றிகரமாக உருவாக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>முன்பதிவுப் படிவப் பலகம்</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>முன்பதிவு கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>முன்பதிவு அறிவிப்புகள்</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>முன்பதிவுக் கோரிக்கைகள் இங்கே தோன்றும்</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>முன்பதிவு வெற்றிகரமாக மறுதிட்டமிடப்பட்டது! நிலை ‘பரிசீலனையில்’ என மாற்றப்பட்டது.</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>முன்பதிவு வெற்றிகரமாகப் பகிரப்பட்டது</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>முன்பதிவு வெற்றிகரமாகப் புதுப்பிக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>முன்பதிவு வெற்றிகரமாகப் புதுப்பிக்கப்பட்டது! நிலை ‘பரிசீலனையில்’ என மாற்றப்பட்டது.</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>முன்பதிவு: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>முன்பதிவுகள்</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>நிறுவனம் பற்றிய சுருக்கமான விளக்கம்</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>உங்கள் சிக்கலின் சுருக்கம்</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>விளக்கவுரை அறை</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>உங்கள்
வாடிக்கையாளர்களை
Orvo-க்கு அழைத்து வாருங்கள்.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>பட்ஜெட்</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>வரவுசெலவு அங்கீகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>பட்ஜெட் சுழற்சி</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>பட்ஜெட் பட்டியல்</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>நாளின் நிகழ்ச்சிகளை இங்கே அமையுங்கள். வெளியிட்டதும் அறைகள் முன்பதிவாகும்.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>அதிக நெரிசலான நேரங்கள்</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>வணிகம்</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>தொழில்துறை வாரியாக</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>உயர் நிர்வாகிகள் அல்லது ஊடகம் கலந்துகொள்வர்</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>விரைவில் வருகிறது</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>முன்பதிவை ரத்துசெய்</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>இந்த முன்பதிவை ரத்துசெய்யவும். ரத்துசெய்ய வேண்டிய அங்கீகரிக்கப்பட்ட முன்பதிவுகளுக்கு இதைப் பயன்படுத்தலாம்.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>ரத்துக்கான காரணம்</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>ரத்துக்கான காரணம் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ரத்துசெய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>கடந்த தேதியை முன்பதிவு செய்ய முடியாது</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>கடந்த நேரத்தை முன்பதிவு செய்ய முடியாது</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>கொள்ளளவு</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>கொள்ளளவு: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>உணவு வழங்குநர்</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>வாடகைக்கு நாற்காலிகள்</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>மாற்றக்
கோரிக்கை</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>கடவுச்சொல்லை மாற்று</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>விலையை மாற்று</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>எழுப்பப்பட்ட மாற்றக் கோரிக்கைகள்</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>நிலையை மாற்று</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>மீண்டும் சரிபார்</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>வருகைப் பதிவு</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>முடிந்த சரிபார்ப்புப் பட்டியல் உருப்படிகள்</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>புதிய தேதியைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>ஒரு தேதியைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>கடவுச்சொல்லைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>ஒரு அறையைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>வருகை அல்லது புத்தாக்கப் பரிமாற்றம் — ஒன்றைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>ஈடுபாட்டின் வகையைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>வருகை அனுபவத்தின் வகையைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>வடிப்பான்களை அழி</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>அழி</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>முன்பதிவு செய்யலாம். Orvo வருகை, புத்தாக்கப் பரிமாற்றம், ஹேக்கத்தான் அனைத்தும் திறந்துள்ளன — மேலே உள்ள வழி ஒரு பரிந்துரை மட்டுமே, வரம்பு அல்ல.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>மறுதிட்டமிட, கிடைக்கும் ஒரு தேதியைக் கிளிக் செய்யவும்</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>வாடிக்கையாளர் வருகைகள், ஈடுபாடுகள், நிகழ்வுகள் — அனைத்துக்கும் ஒரே நுழைவாயில்.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>ஆய்வு செய்யப்பட்ட வாடிக்கையாளர்கள்</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>பலகத்தை மூடு</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>மூடப்பட்டது</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>காக்டெயில்</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>காபி இடைவேளை</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>விரைவில் வருகிறது</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>அடுத்து வருபவை</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>கட்டளைத் தட்டு</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>நிறுவனத்தின் பெயர்</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>சுருக்கப்பட்ட கோப்பு</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>மாநாட்டு அறை</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>உறுதிப்படுத்து</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>புதிய கடவுச்சொல்லை உறுதிப்படுத்து</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>கடவுச்சொல்லை உறுதிப்படுத்து</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>புதிய கடவுச்சொல்லை உறுதிப்படுத்து</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>கடவுச்சொல்லை உறுதிப்படுத்து</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>விலையை உறுதிப்படுத்து</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>உறுதிப்படுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>%s உறுதிப்படுத்தினார்</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>இணை</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>வாட்சை இணை</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>உள்ளடக்கம் இடத்தில் ஏற்றப்பட்டு சோதிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>தொடர்</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>கிளிப்போர்டுக்கு நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>நகலெடு</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>இணைப்பை நகலெடு</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>நிறுவன மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>நிறுவனப் பயனர் பெயர்</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>செலவும் இடமும்</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>முன்பதிவு செய்ய முடியவில்லை</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>பேட்ஜ்களை ஏற்றுமதி செய்ய முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>டாஷ்போர்டை ஏற்ற முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>இந்த வடிகட்டிகளுக்கான எண்களை ஏற்ற முடியவில்லை: காட்டப்படுபவை முந்தைய வடிகட்டிகளுக்கானவை.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>இந்தப் பகுதியை ஏற்ற முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>நாள்காட்டிக் கோப்பைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>நாள்காட்டியைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>பேட்ஜ்களை அச்சிட முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>சேவையகத்தை அணுக முடியவில்லை.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>உங்கள் கைரேகையைப் படிக்க முடியவில்லை. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>சேமிக்க முடியவில்லை. உங்கள் இணைப்பைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>பாதுகாப்பான இணைப்பை ஏற்படுத்த முடியவில்லை. உங்கள் சாதனத்தின் தேதியையும் நேரத்தையும் சரிபார்க்கவும், அல்லது வேறொரு நெட்வொர்க்கில் முயலவும்.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>சேவையகத்தை அணுக முடியவில்லை. சிறிது நேரத்தில் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>உருவாக்கு</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>முன்பதிவை உருவாக்கு</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>அழைப்பை உருவாக்கு</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>புதிய பயனரை உருவாக்கு</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>ஆதரவு டிக்கெட்டை உருவாக்கு</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>உருவாக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>உருவாக்கியவர்: %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>டிக்கெட் உருவாக்கப்படுகிறது...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>தற்போதைய கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>வாடிக்கையாளர் ஆய்வு செய்யப்பட்டார்</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>டாஷ்போர்டு</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>தேதி</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>நாள்</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>ஒதுக்கப்பட்ட நாட்கள்</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>முடிவுக்கான நாட்கள்</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>முன்மொழிவுக்கான நாட்கள்</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>விலைப்புள்ளிக்கான நாட்கள்</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>ஒப்பந்த நிலை</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>பணயத்தில் உள்ள ஒப்பந்த மதிப்பு (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>உங்களுக்குத் தேவையானதைத் தெரிவிக்கவும்</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>உங்கள் குழுவுக்குத் தேவையானதை உங்கள் உத்தேசச் செலவுடன் தெரிவிக்கவும். சந்தைப்படுத்தல் பிரிவு விலைகளை உறுதிசெய்து முன்மொழிவைச் சமர்ப்பிக்கும்.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>கணக்கை நீக்கு</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>பயனரை நீக்கு</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>கணக்கை நீக்கு</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>பிறகு</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>விளக்கம்</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>வடிவமைக்கப்பட்ட கதை, பொதுவான வார்ப்புரு அல்ல.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>உங்கள் சிக்கலின் விரிவான விளக்கம்</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>விவரங்கள்</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>ஆய்வு சரியாக இருந்ததா?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>உணவுக் கட்டுப்பாடுகள் சேகரிக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>கைவிடு</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>முன்பதிவைக் கைவிடவா?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>தனித்தனி வாடிக்கையாளர்கள், அவர்களின் சமீபத்திய வருகையின்படி.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>அடுத்த சந்திப்பில் அதிக மதிப்பெண்ணைக் கட்டாயப்படுத்த வேண்டாம். குறைகளை உரையாடலுக்கான தூண்டுதல்களாகப் பயன்படுத்துங்கள்.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ஆவணம்</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>முடிந்தது</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>APK-ஐ நேரடியாகப் பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>கோப்பைப் பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF-ஐப் பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>அனைத்தையும் பதிவிறக்கு (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>பதிவிறக்கம் தோல்வியடைந்தது: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>உங்கள் தளத்துக்கான பதிப்பைப் பதிவிறக்கவும்</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>நிறுவியைப் பதிவிறக்கு (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>tar.gz-ஐப் பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>பதிவிறக்கப்பட்டது: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>%s பதிவிறக்கப்படுகிறது</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>ஆவணம் பதிவிறக்கப்படுகிறது...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>ஒரு .ics கோப்பைப் பதிவிறக்கும்.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>கால அளவு</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>ஈடுபாடு · தேதி</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>ஒவ்வொரு பிரிவும் தனது பகுதியைப் பரிசீலிக்கிறது</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>ஒவ்வொரு பிரிவும் தனது பகுதியைப் பரிசீலிக்கிறது. இன்னும் நிலுவையில் உள்ளவருக்கு நினைவூட்டுங்கள்.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>திருத்து</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>திருத்தம் தேவை</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>திருத்தம் கோரப்பட்டது</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>அறை முன்பதிவைத் திருத்து</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>தொகுதியைத் திருத்து</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>தகவலைத் திருத்து</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>திருத்தம் கோரப்பட்டது</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>திருத்தம் வெற்றிகரமாகக் கோரப்பட்டது</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>முயற்சி அமைப்பால் அளக்கப்படுகிறது, தரம் நிகழ்வுக்குப் பிந்தைய மதிப்பீடுகளிலிருந்து.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>மின்னஞ்சல் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>மின்னஞ்சல் தேவை</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>மின்னஞ்சல்*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>எமோஜி</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>பணியாளர் ID</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>பணியாளர் ID தேவை</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>இயக்கு</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>முடிவு நேரம்</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>முடிவு நேரம்</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>முடிவு நேரம் தொடக்க நேரத்துக்குப் பின் இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>முடிவு</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>ஈடுபாடு</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>ஈடுபாட்டு விவரங்கள்</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>ஈடுபாட்டு வகை</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>ஈடுபாடு சரிபார்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>ஈடுபாடுகள்</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>ஈடுபாடுகள், நிகழ்வுகள், அறை முன்பதிவுகள் ஒரே அச்சில்.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>குறைந்தது 1 அளவை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>சரியான மின்னஞ்சலை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>சரியான விலையை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>புதிய கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>அமைப்பு/நிறுவனத்தின் பெயரை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>உங்கள் பணியாளர் ID-ஐ உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>உங்கள் முழுப் பெயரை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>உங்கள் கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>நிறுவனத் தீர்வு</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>நவீன அலுவலகங்களுக்கான நிறுவனத் தரத் திட்டமிடல் அமைப்பு.
வருகைகள், அறை முன்பதிவுகள், கொள்ளளவு ஆகியவற்றை
அனைத்துத் தளங்களிலும் நிகழ்நேர அறிவிப்புகளுடன் நிர்வகியுங்கள்.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>ஆடியோவை இயக்குவதில் பிழை</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>பிழை</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>முன்பதிவை ஏற்றுவதில் பிழை</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>முன்பதிவுகளை ஏற்றுவதில் பிழை</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>முன்பதிவை அங்கீகரிப்பதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>முன்பதிவை ரத்துசெய்வதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>இணைப்பை நகலெடுப்பதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>முன்பதிவை உருவாக்குவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>டிக்கெட்டை உருவாக்குவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>நிகழ்ச்சி நிரலை ஏற்றுவதில் பிழை</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>கிடைக்கும் நேரங்களை ஏற்றுவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>வரைவை ஏற்றுவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>அறிவிப்புகளை ஏற்றுவதில் பிழை</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>அறைகளை ஏற்றுவதில் பிழை</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>பதிவிறக்க இணைப்பைத் திறப்பதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>கோப்பைத் தேர்ந்தெடுப்பதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>திருத்தம் கோருவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>மறுதிட்டமிடல் கோருவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>முன்பதிவை மறுதிட்டமிடுவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>GIF அனுப்புவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>செய்தி அனுப்புவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>பகிர்வதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>முன்பதிவைப் புதுப்பிப்பதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>நிலையைப் புதுப்பிப்பதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>கோப்புகளைப் பதிவேற்றுவதில் பிழை: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>பிழை: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>மதிப்பிடப்பட்ட செலவு (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>உத்தேச அலகு விலை (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>நிகழ்வு</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>நிகழ்வு &amp; ஒப்பந்தத் தகவல்</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>நிகழ்வு வகை</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>நிகழ்வு உங்கள் நாள்காட்டியில் வெற்றிகரமாகச் சேர்க்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Orvo-வில் நிகழ்வு</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>நிகழ்வு நாள்</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>நிகழ்வு நாட்கள்</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>நிகழ்வின் பெயர் தேவை</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>நிகழ்வுகள்</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>நிகழ்வுகளும் அறை முன்பதிவுகளும் அருகருகே.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>ஒவ்வொரு தொகுதிக்கும் ஒரு பெயர் தேவை.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>ஒவ்வொரு குழுவும் தனக்குத் தேவையானதைத் தெரிவிக்கிறது; நீங்கள் விலைகளை உறுதிசெய்து முன்மொழிவைச் சமர்ப்பிக்கிறீர்கள்.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>ஒரு பிரிவு நிறைவடையும் முன் அதிலுள்ள அனைவரும் கையொப்பமிட வேண்டும்.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>அனைத்தும்</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Orvo-வில் அனைத்தும்</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>உங்கள் வரிசையில் உள்ள அனைத்துக்கும் கையொப்பமிடப்பட்டுவிட்டது.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Excel விரிதாள்</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>எதிர்பார்க்கும் விளைவுகள் வரையறுக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>கோரப்பட்ட அனுபவங்கள்.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>உருவாக்க வேண்டிய அனுபவங்கள்: முன்மாதிரிகள், மூழ்கடிக்கும் அனுபவம், வீடியோ, டெமோக்கள்.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>வழங்க வேண்டிய அனுபவங்கள்</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>காலாவதியானது</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>காலாவதி</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>7 நாட்களில் காலாவதியாகும்</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>எதைத் திருத்த வேண்டும் என்பதை விளக்கவும்...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>மறுதிட்டமிடல் ஏன் தேவை என்பதை விளக்கவும்...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>இந்த முன்பதிவு ஏன் ரத்துசெய்யப்படுகிறது என்பதை விளக்கவும்...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>வெளிப் பங்குதாரர்</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>கூடுதல் திரைகள் அல்லது ப்ரொஜெக்டர்கள்</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>அறையை முன்பதிவு செய்ய முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>ஆடியோவைப் பதிவிறக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>PDF-ஐ ஏற்ற முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>படத்தை ஏற்ற முடியவில்லை</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>கேள்வித்தாளை ஏற்ற முடியவில்லை</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>ஆவணத்தைத் திறக்க முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>முன்பதிவைப் பகிர முடியவில்லை</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>பதிவிறக்கத்தைத் தொடங்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>%s-ஐப் பதிவேற்ற முடியவில்லை</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>%s பதிவேற்ற முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>ஏதேனும் தோல்வியுற்றால் மாற்று ஏற்பாடு தயார்</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>அம்சக் கோரிக்கை</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>அம்சங்கள் நிறைந்தது</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>நிகழ்வுக்குப் பிந்தைய கருத்து ஒவ்வொரு பிரிவுக்கும் தனித்தனியாகச் செல்லும் — அந்நாளில் தனது பங்கைப் பற்றி ஒவ்வொரு குழுவும் அறியும்.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>கோப்பு</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>கோப்பு மிகப் பெரியது. அதிகபட்ச அளவு %sMB</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>கோப்பு வகை: %s
அளவு: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>கோப்புகள்</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>சோதனைக்காக நிரப்பு</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>மாதிரித் தரவால் நிரப்பு</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>வடிப்பான்கள்</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>முந்தைய குரல் செய்தி முடிக்கப்படுகிறது…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>குரல் செய்தி முடிக்கப்படுகிறது…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>முதல் பதில்</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>தேதியைத் தேர்ந்தெடுக்கும் முன் ஐந்து கேள்விகள். நோக்கம் வாடிக்கையாளரை அங்கீகரிப்பதோ நிராகரிப்பதோ அல்ல — சரியான தொடக்க வேகத்தைத் தேர்ந்தெடுப்பதே.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>உணவு மற்றும் பானங்கள்</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>நான்கு அறைகள்,
மணிநேர
அடிப்படையில்.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>நாள் முழுவதும் காலி</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>இப்போது காலி</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>முதல் தேவையிலிருந்து முன்மொழிவு வரை.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>முழுப் பெயர்</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>முழுப் பெயர் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>முழுப் பெயர்*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>நிதி</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>தளபாடங்கள் மற்றும் உபகரணங்கள்</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>பரிசுப் பொருட்கள் இருப்பில்</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>பின்செல்</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>இது அந்த நபருக்குச் செய்தியாக அனுப்பப்படும்.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>சரி, புரிந்தது</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>பச்சை என்றால் காலி. ஆரஞ்சு எதுவரை என்று காட்டும்.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>வாடிக்கையாளர் ஏதாவது உருவாக்கும் வழிகாட்டப்பட்ட அமர்வு.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>ஹேக்கத்தான்</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>ஹேக்கத்தான் (முழு நாள்)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>வன்பொருள் சரிபார்க்கப்பட்டது (ஒலி, வீடியோ, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>கடவுச்சொல்லை மறை</translation>
    </message>
    <message>
        <source>High</source>
        <translation>உயர்</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>விடுதி முன்பதிவு</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>திறந்திருக்கும் நேரத்தில் முன்பதிவான மணிநேரங்களின் விகிதம்.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>ஒரு கோரிக்கை நிகழ்வாக மாறுவது எப்படி</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>ஒவ்வொரு குழுவும் எப்படிச் செயல்பட்டது?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>எத்தனை தொகுப்புகள்</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>எத்தனை உணவுகள்</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>எத்தனை பேர்</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>எத்தனை?</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>மதிப்பிடப்படும் வாடிக்கையாளர்கள் எவ்வளவு தயாராக உள்ளனர்.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>ஆய்வு செய்யப்பட்ட வாடிக்கையாளர்களின் முடிவுகள்.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>இடம் எப்படிப் பயன்படுகிறது</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>இது எவ்வளவு அவசரம்</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>உங்கள் பெயர் எப்படித் தோன்ற வேண்டும்</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>ஒப்புக்கொள்கிறேன், என் பேட்ஜைக் காட்டு</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>நான் விரும்பவில்லை</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>படம்</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>படம் 10MB-க்குக் குறைவாக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>மூழ்கடிக்கும் அறை: ஒளிப்படம், ஒலி மற்றும் ஊடாடல்.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>மேம்பாடு</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>செயல்பாட்டில்</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>பரிசீலனைக்கான காரணம்</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>முன்மொழிவில் உள்ளது</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>பயன்பாட்டில்</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>செயலற்றது</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>தகவல் திருத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>ஒவ்வொரு குழுவுக்குமான ஆரம்ப முன்மொழிவு</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>புத்தாக்கப் பரிமாற்றம்</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>புத்தாக்கப் பரிமாற்றம் (7 மணி)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>நேர்மைச் சரிபார்ப்பு முடிந்தது</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>உள்ளகம்</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>உள் குறிப்புகள்</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>தவறான மின்னஞ்சல்</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>தவறான நேரம்.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>அழைப்பு வெற்றிகரமாக உருவாக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>அழைப்பு இணைப்பு கிளிப்போர்டுக்கு நகலெடுக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>அழைப்புகள்</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>இது ஒருபோதும் விற்கப்படாது; எந்த நேரத்திலும் இதை அகற்றுமாறு நீங்கள் எங்களிடம் கேட்கலாம்.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>இது உங்கள் நிறுவன மின்னஞ்சலின் முதல் பகுதி — @-க்கு முன் உள்ள அனைத்தும்.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>இன்னும் விலையிடப்படாத உருப்படிகள்</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>%s அன்று இணைந்தார்</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>உங்களுக்கு ஏற்கனவே தெரிந்ததை மட்டும் குறிப்பிடுங்கள். பிறகு ஒவ்வொரு குழுவும் உங்களுடன் சேர்ந்து இதை விரிவான திட்டமாக மாற்றும் — இங்கே எண்களோ விநியோகஸ்தர்களோ தேவையில்லை.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>இப்போதுதான்</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>தொடர்ந்து திருத்து</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>பேட்ஜை எப்போதும் தெரியும்படி அணியுங்கள்</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>விசைப்பலகைக் குறுக்குவழிகள்</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>கியோஸ்க்</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>அமைப்பு வரையறுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>விலக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>எழுத்துகள், எண்கள், புள்ளிகள், இணைப்புக்கோடு, அடிக்கோடு மட்டும்</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>இணைப்பு கிளிப்போர்டுக்கு நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>நேரடி தயாரிப்பு டெமோ</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>மேலும் ஏற்று</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>மேலும் ஏற்று</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>கிடைக்கும் நேரங்கள் ஏற்றப்படுகின்றன...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>உள்ளூர் போக்குவரத்து ஏற்பாடு</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>இருப்பிடம்</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>உள்நுழை</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>ஏற்பாடுகள்</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>ஏற்பாட்டு விவரங்கள்</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>மீண்டும் முயல்வதற்கு முன் நிகழ்ச்சி நிரலைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>மீண்டும் முயல்வதற்கு முன் பிரிவின் ஒப்புதலைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>இதற்கிடையில் வேறொருவர் இந்தச் சரிபார்ப்புப் பட்டியலைச் சேமித்தார். இப்போது அவர்களின் மாற்றங்கள் உங்களுடையவற்றுடன் காட்டப்படுகின்றன: சரிபார்த்து மீண்டும் சேமிக்கவும்.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>மீண்டும் முயல்வதற்கு முன் முன்பதிவின் நிலையைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>மீண்டும் முயல்வதற்கு முன் பட்ஜெட்டைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>இது ஏற்கெனவே சேமிக்கப்பட்டது: பட்ஜெட்டில் இது தெரிகிறது, எதுவும் மீண்டும் அனுப்பப்படவில்லை.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>இன்னொன்றை அனுப்புவதற்கு முன் அழைப்புகளின் பட்டியலைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>மீண்டும் முன்பதிவு செய்வதற்கு முன் அந்த நாளுக்கான அறையின் முன்பதிவுகளைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>மீண்டும் மாற்றுவதற்கு முன் டிக்கெட்டின் நிலையைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>மீண்டும் முயல்வதற்கு முன் பயனரின் விவரங்களைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>கடிகாரத்தைப் பார்க்கவும்: குறியீடு ஏற்கப்பட்டதும் அது உள்நுழையும்.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>மீண்டும் முயல்வதற்கு முன் உங்கள் சுயவிவரத்தைப் பார்க்கவும்.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>குறைவு</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>மதிய உணவு</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>பங்குகளை நிர்வகி</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>மேலாளர்</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>அனைத்தையும் படித்ததாகக் குறி</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>அனைத்தையும் படித்ததாகக் குறி</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>சந்தைப்படுத்தல்</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>இறுதி விலையைச் சந்தைப்படுத்தல் பிரிவு உறுதிசெய்யும்.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>பொருட்கள்</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>அதிகபட்சம்: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>அதிகபட்சம் 6 கோப்புகள் அனுமதிக்கப்படும்</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>வெளிப் பங்குதாரர் அல்லது உபகரணம் தேவைப்படலாம்</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>நடுத்தரம்</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>மெனு</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>செய்தி</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>செய்தி (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>மெட்டாடேட்டா</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>குறைந்தது 8 எழுத்துகள்</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>தேவையான முன்பதிவுத் தகவல் விடுபட்டுள்ளது</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>மாதம்</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>காலை</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>அடிக்கடி வருபவர்கள்</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>அதிகம் கோரப்பட்டவை</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>பல நாள் கூட்டுழைப்பு ஹேக்கத்தான் நிகழ்வு</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>5 வாரத் தயாரிப்புடன் கூடிய பல நாள் புத்தாக்க அமர்வு</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>குறைந்தது 1 ஆக இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>பேரெழுத்து, சிற்றெழுத்து, எண், சிறப்பு எழுத்து ஆகியவை இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>என் பிரிவு</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>என் முன்பதிவுகள்</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>என் பிரிவு</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>என் வாட்ச்</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>திருத்தம் தேவை</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>மறுதிட்டமிடல் தேவை</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>அங்கீகரிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>இப்போது</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>அணிவாரியாக NPS மற்றும் முயற்சி</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>பெயர் காலியாக இருக்கக்கூடாது</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>பெயர் தேவை</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>பெயரில் குறைந்தது 2 எழுத்துகள் இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>பெயர் அல்லது குழு</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>நிகழ்வுக்கான பெயர், முக்கியக் காட்சி மற்றும் பயன்பாட்டுப் படைப்புகள்.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>மறுதிட்டமிடல்
தேவை</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>வெளிப் பங்குதாரர் தேவை</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>%s வேலை நாட்கள் முன்னறிவிப்பு தேவை. முதலில் கிடைக்கும் நாள்: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>வெளிப் பங்குதாரர் தேவை</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>திருத்தம் தேவை</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>உணவு அல்லது பானங்கள் தேவை</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>அச்சுப் பொருட்கள் அல்லது பரிசுகள் தேவை</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>மறுதிட்டமிடல் தேவை</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>வழக்கமான அறைகளுக்கு மேல் இடம் தேவை</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>புதிய முன்பதிவு</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>புதிய அழைப்பு</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>புதிய அறிவிப்பு</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>புதிய கடவுச்சொல்</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>புதிய கோரிக்கைகள்</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>புதிய டிக்கெட்</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>புதிய டிக்கெட்</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>புதிய பயனர்</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>புதிய குறியீடு</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>புதிய கடவுச்சொல்லில் குறைந்தது 8 எழுத்துகள் இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>புதிய கோரிக்கை</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>அடுத்து</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>அடுத்த பேட்ஜ்</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>அடுத்த மாதம்</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>அடுத்த படிகள் திட்டமிடப்பட்டன</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>அடுத்த முறை, கடவுச்சொல்லைத் தட்டச்சு செய்வதற்குப் பதிலாக ஒரு தொடுதலில் நுழையுங்கள்.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>அடுத்து</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>அடுத்த வாரம்</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>புனைப்பெயர் (உள்நுழைவு)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>புனைப்பெயர் தேவை</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>புனைப்பெயரில் குறைந்தது 2 எழுத்துகள் இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>இன்னும் முன்பதிவுகள் இல்லை</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>QARN கணக்கு அமைக்கப்படவில்லை — முன்மொழிவை அனுப்ப யாரும் இல்லை.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>இன்னும் கணக்கு இல்லையா? அணுகல் கோருங்கள்</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>செயல்பாட்டுப் பதிவுகள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>இந்தக் காலவரம்பில் நிகழ்ச்சி நிரல் எதுவும் வெளியிடப்படவில்லை.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>இன்னும் நிகழ்ச்சி நிரல் இல்லை.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>இந்தக் காலவரம்புக்கு இன்னும் ஆய்வுத் தரவு இல்லை.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>இன்னும் பங்கேற்பாளர்கள் சேர்க்கப்படவில்லை. வருகையாளர் தகவலைச் சேர்க்க &quot;பங்கேற்பாளரைச் சேர்&quot; என்பதைக் கிளிக் செய்யவும்.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>இன்னும் பங்கேற்பாளர்கள் பதிவு செய்யப்படவில்லை</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>இந்தத் தேதியில் காலியான நேரங்கள் இல்லை</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>இந்தச் சாதனத்தில் பயோமெட்ரிக் எதுவும் பதிவு செய்யப்படவில்லை.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>வார இறுதி நாட்களில் முன்பதிவு இல்லை</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>இந்தக் காலவரம்பில் பட்ஜெட் இல்லை.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>சேவையகத்துடன் இணைப்பு இல்லை. உங்கள் அமர்வும் உங்கள் பணியும் வைத்திருக்கப்பட்டுள்ளன.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>இன்னும் உரையாடல்கள் இல்லை</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>இந்தக் காலத்திற்கு இன்னும் தரவு இல்லை.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>இன்னும் முடிவு இல்லை.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>நிகழ்வுகள் இல்லை</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>இந்த மாதம் நிகழ்வுகள் இல்லை</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>இன்னும் வரலாறு இல்லை</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>இணைய இணைப்பு இல்லை. உங்கள் Wi-Fi அல்லது மொபைல் டேட்டாவைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>அழைப்புகள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>மைக்ரோஃபோன் இல்லை</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>இன்று இனி காலியான நேரம் இல்லை</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>மேலும் அறிவிப்புகள் இல்லை</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>அறிவிப்புகள் இல்லை</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>நிகழ்வுக்குப் பிந்தைய மதிப்பீடுகள் இன்னும் இல்லை.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>கேள்வித்தாள் பதில்கள் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>இன்னும் பதில்கள் இல்லை.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>அறை இல்லை</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>இந்தக் காலவரம்பில் டிக்கெட்டுகள் இல்லை.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>இன்னும் டிக்கெட்டுகள் இல்லை</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>இந்தத் தேதியில் நேரங்கள் எதுவும் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>பயனர்கள் யாரும் இல்லை</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>இந்தப் பிரிவுக்கு இன்னும் யாரும் ஒதுக்கப்படவில்லை — அதை ஒதுக்குமாறு ஒரு நிர்வாகியிடம் கேளுங்கள்.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>அங்கீகரிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>தேவையில்லை</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>அங்கீகரிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>இப்போது வேண்டாம்</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>இன்னும் அனுப்பப்படவில்லை</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>குறிப்பிடப்படவில்லை</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>இன்னும் எதுவும் தெரிவிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>இங்கே இன்னும் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>இந்தக் காலவரம்பில் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>பொருந்துவது எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>இன்று எதுவும் திட்டமிடப்படவில்லை.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>இன்று எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>உங்களுக்காக எதுவும் காத்திருக்கவில்லை.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>அறிவிப்பு நீக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>அறிவிப்புகள்</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>புதிய பதிப்பு கிடைக்கிறது</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>புதிய பதிப்பு:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>புதிய பதிப்பு கிடைக்கிறது!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>புதியவை:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>நோக்கம் / ஆர்வம்</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Orvo-வில் நோக்கம் / ஆர்வம் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>அவற்றில் அங்கீகரிக்கப்பட்டவை</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>இணைப்பு இல்லை</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>சேர்த்ததும், அந்த நேரத்தில் நீங்கள் வேலையாக இருப்பதாக உங்கள் நாள்காட்டி காட்டும்.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>ஒவ்வொரு நபருக்கும் ஒரு அணுகல் பேட்ஜ் உருவாக்கப்படும்.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>ஒரே செயலி, எல்லாச் சாதனங்களிலும். அனைத்துத் தளங்களிலும் தடையற்ற ஒத்திசைவு.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>ஒரு சிற்றெழுத்து</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>ஒரு எண்</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>ஒவ்வொரு பிரிவிலிருந்தும் ஒருவர் கையொப்பமிடுகிறார்</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>ஒரு சிறப்பு எழுத்து</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>ஒரு பேரெழுத்து</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>ஒருமுறை கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>இன்னும் திறந்திருக்கும் நாட்களை மட்டுமே தேர்ந்தெடுக்க முடியும்.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>எழுத்துகள், எண்கள், புள்ளிகள், அடிக்கோடுகள் மட்டும்</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>உங்கள் நிறுவன மின்னஞ்சலில் @-க்கு முன் உள்ள பகுதி மட்டும்.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திறந்துள்ளது</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Orvo Desk-ஐத் திற</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>உங்கள் ஃபோனில் Orvo Desk-ஐத் திறந்து உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>ஒரு டிக்கெட்டைத் திறந்தால், ஆதரவுக் குழு இங்கே பதிலளிக்கும்.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>பேட்ஜைத் திற</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>அறிவிப்பைத் திற</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>உங்கள் வாட்சில் செயலியைத் திறந்து, அது காட்டும் குறியீட்டைத் தட்டச்சு செய்யவும்.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>சேமிக்கத் தயாராகத் திறக்கும்.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>விருப்பத்தேர்வு</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>விருப்பத்தேர்வு. எதை உருவாக்கிக் காட்டப்போகிறது என்ற முழு முன்மொழிவுடன் தொழில்நுட்பம் &amp; வடிவமைப்பு பிரிவு பதிலளிக்கும்.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>அல்லது புதுப்பிக்கக் கீழே இழுக்கவும்</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>நிறுவனம்</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>நிறுவன விளக்கம் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>நிறுவனத் தகவல்</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>நிறுவனத்தின் பெயர்</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>நிறுவன வகை</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>நிறுவனத்தின் பெயர் தேவை</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Orvo அணுகல் டிக்கெட்
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | நிறுவன அலுவலக வருகைத் திட்டமிடல் அமைப்பு</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Orvo பொருத்த ஆய்வு</translation>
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
        <translation>Orvo வருகை</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Orvo வருகை (2-4 மணி)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Orvo வருகை ஒரு காலை அல்லது மதிய நேரத்தை எடுக்கும்; அதற்கு முன்னும் பின்னும் தயாரிப்புக்கும் அகற்றலுக்கும் நேரம் ஒதுக்கப்படும். புத்தாக்கப் பரிமாற்றமும் ஹேக்கத்தானும் பல நாட்கள் நடைபெறும்.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>பிற</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>வேறு நேரங்கள்</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>விளைவுகள்</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>%s-%s நேரத்துக்கு வெளியே. இதுவும் சாத்தியமே, குழுவுக்குத் தெரிந்திருக்க வேண்டும் அவ்வளவுதான்.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>திறந்திருக்கும் நேரத்துக்கு வெளியே (08:00–19:00).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>காலப்போக்கில்</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF ஆவணம்</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>பரிசீலனைக்குக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>வாகன நிறுத்தம் ஒதுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>பங்குதாரர்</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>பங்குதாரர், தெரிந்தால்</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>இந்தக் கடவுச்சொல்லை %s இடம் கொடுங்கள். இது இப்போது மட்டுமே காட்டப்படும், பின்னர் மீட்டெடுக்க முடியாது.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>கடவுச்சொல் வெற்றிகரமாக மாற்றப்பட்டது!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>கடவுச்சொல் அனைத்துத் தேவைகளையும் பூர்த்தி செய்யவில்லை</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>கடவுச்சொல் தேவை</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>கடவுச்சொல்லில் குறைந்தது 8 எழுத்துகள் இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>கடவுச்சொல்லில் பேரெழுத்து, சிற்றெழுத்து, எண், சிறப்பு எழுத்து உட்படக் குறைந்தது 8 எழுத்துகள் இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>கடவுச்சொல்லில் குறைந்தது ஒரு பேரெழுத்து, ஒரு சிற்றெழுத்து, ஒரு எண், ஒரு சிறப்பு எழுத்து இருக்க வேண்டும்</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>கடவுச்சொல் வெற்றிகரமாக மீட்டமைக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>கடவுச்சொல் வெற்றிகரமாக அமைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>கடவுச்சொற்கள் பொருந்தவில்லை</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>முழு மின்னஞ்சலையும் ஒட்டலாம் — @-க்குப் பின் உள்ள பகுதி தானாகவே நீக்கப்படும்.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>நிலுவையில்</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>ஒப்புதலுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>ஒப்புதலுக்காகக் காத்திருப்பவை (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>வெளியூரிலிருந்து மக்கள் வருகின்றனர்</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>ஈடுபடும் Tech &amp; Design நபர்கள்</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>பயணம் செய்பவர்கள்</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>வடிவம் வாரியாக, நிராகரிக்கப்பட்ட உருப்படிகள் நீங்கலாக.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>காலம்</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>புகைப்படம்</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>புகைப்படக் கலைஞர் அல்லது வீடியோகிராஃபர் முன்பதிவு</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>வருகையின்போது அறைகளிலும் அனுபவ அமர்வுகளிலும் புகைப்படங்கள் எடுக்கப்படும்.</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>இயற்பியல் மாதிரி</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>மக்கள் தொட, நகர்த்த அல்லது விளையாடக்கூடிய அமைப்பு.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>ஒரு தேதியைத் தேர்ந்தெடுங்கள், வாடிக்கையாளரை விவரியுங்கள், ஒப்புதலுக்குக் காத்திருங்கள். பிறகு ஒவ்வொரு பங்கேற்பாளருக்கும் ஒரு பேட்ஜ் அச்சிடுங்கள் — QR குறியீடும் கழுத்துப்பட்டைக்கான துளைக் குறியும் உட்பட.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>ஒரு நாளைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>புதிய தேதியைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>புதிய நேரத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>இன்றைய காலி நேரங்களைப் பார்க்க ஒரு அறையைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>ஒரு நேரத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>தொடர, கிடைக்கும் ஒரு நாளைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>குறைந்தது ஒரு நாளைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>தொடர, ஒன்றைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>தொடர, ஒன்றைத் தேர்ந்தெடுக்கவும். முன்பதிவுகளுக்குக் குறைந்தது %s வேலை நாட்கள் முன்னறிவிப்பு தேவை.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>நாளையும் அதன் எந்தப் பாதி என்பதையும் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>நேரங்களைத் தேர்ந்தெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Teams-இல் நினைவூட்டு</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>தளம் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>அனைத்துக் கேள்விகளுக்கும் பதிலளிக்கவும்</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>தேவையான அனைத்துக் கேள்விகளுக்கும் பதிலளிக்கவும்</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>உங்களுக்கேற்ற அனுபவத்தைத் தயாரிக்க எங்களுக்கு உதவ, இந்தக் கேள்விகளுக்குப் பதிலளிக்கவும்.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>இதற்குப் பதிலளிக்கவும்: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>15 நிமிடங்கள் முன்னதாக வரவும்</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>உங்கள் கடவுச்சொல்லை உறுதிப்படுத்தவும்</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>விளக்கத்தை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>புதிய கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>தலைப்பை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>உங்கள் தற்போதைய கடவுச்சொல்லை உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>தேவையான அனைத்துப் புலங்களையும் நிரப்பவும்</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>இந்த முன்பதிவை வேறொரு தேதி/நேரத்துக்கு மறுதிட்டமிடவும்.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>இந்த முன்பதிவைச் சரிபார்த்துத் தேவையான மாற்றங்களைச் செய்யவும்.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>ஒரு தொழில்துறையைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>ஈடுபாட்டு வகையைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>இதற்கு ஒரு விருப்பத்தைத் தேர்ந்தெடுக்கவும்: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>இதற்குக் குறைந்தது ஒரு விருப்பத்தையாவது தேர்ந்தெடுக்கவும்: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>குறைந்தது ஒரு இலக்குப் பார்வையாளர் வகையையாவது தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>நிறுவன வகையைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>தொடர, புதிய கடவுச்சொல்லை அமைக்கவும்</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>நிறுவன வகையைக் குறிப்பிடவும்</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>வகையைக் குறிப்பிடவும்</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>பதவி (பேட்ஜில் காட்டப்படும்)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>புத்தாக்கப் பரிமாற்றத்துக்கான தயாரிப்பு (அடுத்த நாள்)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>புத்தாக்கப் பரிமாற்றத்துக்கான தயாரிப்பு (அதே நாள் மதியம்)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>இந்தப் பேட்ஜை வரவேற்பில் காட்டவும்</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>விளக்கக்காட்சி</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>ஒவ்வொரு பகுதிக்கும் வழங்குநர் நியமிக்கப்பட்டார்</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>முன்னோட்டம் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>முந்தையது</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>முந்தைய தேதி</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>முந்தைய நேரம்</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>முந்தைய பேட்ஜ்</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>முந்தைய மாதம்</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>முந்தைய வாரம்</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>இந்த உருப்படிக்கு விலையிடு</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>அச்சு முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>அனைத்தையும் அச்சிடு (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>பேட்ஜை அச்சிடு</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>கோரியவருக்கான பேட்ஜை அச்சிடு</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>இப்போதே அச்சிடு</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>அச்சுப் பொருட்கள் தயார்</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>கையில் பிடிக்கக்கூடிய அச்சிட்ட, வெட்டிய அல்லது 3D அச்சுப் பொருள்.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>முன்னுரிமை</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>பிரச்சினை விவரம்</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>பிரச்சினை விவரம் எழுதப்பட்டது</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>பிரச்சினை விவரம், ஈடுபாட்டு சரிபார்ப்பு மற்றும் விளைவுகள்.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>தயாரித்த படைப்பு: வழக்கு ஆய்வு, டீசர் அல்லது நிகழ்வுக்குப் பிந்தைய படம்.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>சுயவிவர அமைப்புகள்</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>சுயவிவரம் வெற்றிகரமாகப் புதுப்பிக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>முன்மொழிவு</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>நிறுவனம் மற்றும் கோரியவர் விவரங்களை வழங்கவும்</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>நோக்கம்</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>நோக்கம் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>QARN கணக்கு</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>கேள்வி</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>கேள்வித்தாள்</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>கேள்வித்தாள் பதில்கள்</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>கேள்வித்தாள் நிரப்பப்பட்டது</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>சிறு அழைப்பு, பயிலரங்கு…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>சுருக்கமான சுற்றுப்பார்வை அல்லது முழுநாள் அனுபவம்</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>செயலியை மூடு</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>விலையிடப்பட்டது</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>ஒவ்வொரு குழுவையும் தனித்தனியாக மதிப்பிடுங்கள் — அப்போதுதான் கருத்து, அதன்மீது நடவடிக்கை எடுக்கக்கூடியவர்களைச் சென்றடையும்.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>தயார்நிலை</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>தயார்</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>களமிறங்கத் தயார்</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>தயார் · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>நிகழ்நேரக் கிடைப்புநிலை, உடனடி அறிவிப்புகள், மற்றும்
அதிநவீனத் தொழில்நுட்பத்தால் இயங்கும் அறிவார்ந்த திட்டமிடல்.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>காரணம் (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>சமீபத்திய வரலாறு</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>வரவேற்பு</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>வரவேற்பு மற்றும் அடையாள அட்டைகள் விளக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>பரிந்துரைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>புதுப்பி</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>முழுமையாக ஒத்திகை பார்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>நிராகரி</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>பயனரை நிராகரி</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>%s அனுப்பிய அணுகல் கோரிக்கையை நிராகரிக்கவா? கணக்கு அப்படியே இருக்கும் — அவர் காரணத்தைப் பார்த்து மீண்டும் கோரலாம்.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>நிராகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>உறவு நிலை</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>ரத்துசெய்ய விடுவிக்கவும்</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>அகற்று</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>ஒப்பந்தப் புதுப்பிப்புப் பேச்சுவார்த்தை, CIO கலந்துகொள்வார்.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>வாடகை வழங்குநர்</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>வெளியிலிருந்து வாடகைக்கு எடுப்பது அல்லது அமர்த்துவது அதிக நேரம் எடுக்கும்.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>பட்டியலை மீண்டும் திற</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>கடவுச்சொல்லை மீண்டும் உள்ளிடவும்</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>திருத்தம் கோரு</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>மறுதிட்டமிடல் கோரு</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>அணுகல் கோரு</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>மீண்டும் அணுகல் கோரு</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>கோரிக்கை தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>கோரிக்கை அனுப்பப்பட்டது</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>கோரிக்கை மீண்டும் அனுப்பப்பட்டது.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>இந்த முன்பதிவில் திருத்தங்கள் செய்யுமாறு பயனரைக் கோரவும்.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>இந்த முன்பதிவை வேறொரு தேதி/நேரத்துக்கு மறுதிட்டமிடுமாறு பயனரைக் கோரவும்.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>கோருங்கள்.
அங்கீகரியுங்கள்.
உள்ளே வாருங்கள்.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>கோரியவர்: %s — விவரங்களை Teams-இல் அவருடன் பேசி ஒருங்கிணைக்கவும்.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>கோரப்பட்ட அனுபவங்கள்</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>கோரியவர் தகவல்</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>%s ஆக அணுகல் கோரப்படுகிறது</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>கோரிக்கைகள்</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>கோரிக்கைகளும் அவற்றில் எத்தனை அங்கீகரிக்கப்பட்டன என்பதும்.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>தேவை</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>மறுதிட்டமிடு</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>மறுதிட்டமிடல் தேவை</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>மறுதிட்டமிடல் கோரப்பட்டது</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>மறுதிட்டமிடல் கோரப்பட்டது</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>மறுதிட்டமிடல் வெற்றிகரமாகக் கோரப்பட்டது</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>மறுதிட்டமிடப்பட்டது</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>ஒதுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>கடவுச்சொல்லை மீட்டமை</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>%s-க்கான கடவுச்சொல்லை மீட்டமை</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>தீர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>வளம்</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>புறப்படும்போது பேட்ஜைத் திருப்பித் தரவும்</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>அச்சிடும் முன் இரு பக்கங்களையும் சரிபார்க்கவும்</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>மறுவேலை</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>ரோபோ வாடகை, 4 பேர் பயணம்…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>பங்குகள்</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>%s-க்கான பங்குகள்</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>பங்குகள் வெற்றிகரமாகப் புதுப்பிக்கப்பட்டன!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>அறை</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>அறை முன்பதிவு</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>அறை முன்பதிவு ID தேவை</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>அறைத் தகவல்</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>அறை முன்பதிவு அங்கீகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>அறை முன்பதிவு ரத்துசெய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>அறை முன்பதிவு கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>அறை முன்பதிவு மறுதிட்டமிடப்பட்டது</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>அறை முன்பதிவு புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>அறை முன்பதிவுகள்</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>அறை முன்பதிவுகள் திங்கள் முதல் வெள்ளி வரை கிடைக்கும்</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>அறைப் பயன்பாடு</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>அறைகள்</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>பயன்பாட்டில் உள்ள அறைகள்</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>இன்றைய அறைகள்</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>மாற்றங்களைச் சேமி</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>முன்னேற்றத்தைச் சேமி</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>சேமித்த உள்நுழைவு காலாவதியாகிவிட்டது. உங்கள் கடவுச்சொல்லை மீண்டும் ஒருமுறை உள்ளிடவும்.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>சேமிக்கப்படுகிறது…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>அட்டவணை</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>மதிப்பெண் கணக்கிடப்படுகிறது…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>GIF-களைத் தேடு</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>விளக்கத்தின்படி தேடு...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>உரையாடல்களைத் தேடு...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>தேடு...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>இந்தப் பக்கத்தில் தேடு</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>பாதுகாப்பு</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>ஈடுபாட்டு வகையைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>காலத்தைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>இலக்குப் பார்வையாளர்களைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>வருகை வகையைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>அரட்டையைத் தொடங்க ஒரு உரையாடலைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>ஒரு தேதியைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>உரையாடலைப் பார்க்க ஒரு டிக்கெட்டைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>இலக்குப் பார்வையாளர்களைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>தொழில்துறையைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>அனுப்பு</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>செய்தி அனுப்பு</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>முன்மொழிவை QARN-க்கு அனுப்பு</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>மதிப்பீட்டை அனுப்பு</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>%s அன்று அனுப்பப்பட்டது</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>QARN-க்கு அனுப்பப்பட்டது</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>சேவையகப் பிழை (%s). மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>சேவையகம் தவறான பதிலை அனுப்பியது.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>அமர்வு</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>கடவுச்சொல்லை அமை</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>தொடக்கத்தையும் முடிவையும் அமைக்கவும்</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>அமைப்பு</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>அமைப்பு + அகற்றல்</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>பகிர்</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>முன்பதிவைப் பகிர்</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>%s / %s பதிவுகள் காட்டப்படுகின்றன</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>அந்த நபருக்குக் காட்டப்படும்</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>உள்நுழை</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>உள்நுழை</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>உங்கள் கைரேகையுடன் உள்நுழையவா?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>இந்தப் பிரிவுக்காக ஒப்புதல் அளி</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>வெளியேறுகிறது...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>கணக்கு நீக்கப்படுகிறது...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>கையொப்ப முன்னேற்றம்</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>கையொப்பமிடப்பட்டது</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>எளிமை</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>உங்கள் அலுவலகத் திட்டமிடலை
எளிதாக்குங்கள்</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>ஒரே நேர மொழிபெயர்ப்பு ஏற்பாடு</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>%s முதல் · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>தவிர்</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>நவீன குழுக்களுக்கான
ஸ்மார்ட் அம்சங்கள்</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>சில முன்பதிவுகளைக் காட்ட முடியவில்லை.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>சில தருணங்கள் படம்பிடிக்கப்படும்; ஒரு சிறு சான்றுரையைப் பதிவுசெய்ய நீங்கள் அழைக்கப்படலாம்.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>ஒருவர் கோருகிறார்</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>ஏதாவது உருவாக்க அல்லது முன்மாதிரி செய்ய வேண்டும்</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>எங்கள் பக்கத்தில் ஏதோ தவறு நடந்துவிட்டது. சிறிது நேரத்தில் மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>ஏதோ தவறு நடந்துவிட்டது. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>ஒலி அமைப்பு சரிபார்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>இடம்</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>இடப் பயன்பாடு</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>அமைப்பில் இடங்கள் முன்பதிவு செய்யப்பட்டன</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>இடங்கள், விருந்தோம்பல், ஏற்பாடுகள், பொருட்கள் மற்றும் நிதி.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>நிறுவன வகையைக் குறிப்பிடவும்</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>பங்குதாரர்கள் வரைபடமாக்கப்பட்டனர்</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>தொடக்க நேரம்</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>பரிந்துரைக்கப்பட்ட ஒரு நாளிலிருந்து தொடங்கி மாற்றியமையுங்கள் — வெற்றுத் திரை பெரும்பாலும் வெறுமையாகவே இருக்கும்.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>தொடக்க நேரம்</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>தேர்ந்தெடுக்கப்பட்ட தொடக்க நேரம்.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>தொடக்கம்</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>நிலை</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>நிலை %s எனப் புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>இப்போதைக்குக் களமிறங்க வேண்டாம்</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>படி %s / %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>இன்னும் சரிபார்க்க வேண்டியவை: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>இன்னும் சரிபார்க்க வேண்டியவை: %s மற்றும் மேலும் %s</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>இன்னும் நிரப்ப வேண்டியவை: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>C-Level நிர்வாகிகளுடன் உத்திசார் சந்திப்பு. டிஜிட்டல் மாற்ற உதாரணங்களை வழங்கவும்.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>உங்கள் செயலியின் பதிப்பு பழையது; அது இனி ஆதரிக்கப்படாது.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>முன்பதிவைச் சமர்ப்பி</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>டிக்கெட்டைச் சமர்ப்பி</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>சமர்ப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>வெற்றி அளவீடுகள் ஒப்புக்கொள்ளப்பட்டன</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>குழுக்களின் உத்தேச விலைகளும் சந்தைப்படுத்தல் பிரிவு உறுதிசெய்த விலைகளும் சேர்ந்த கூட்டுத்தொகை — விலக்கப்பட்ட உருப்படிகள் கணக்கில் சேராது.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>விநியோகஸ்தர் அல்லது பங்குதாரர்</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>வழங்குநர் அல்லது இருப்பிடம்</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>ஆதரவு</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>ஆதரவு டிக்கெட்</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>ஆதரவு டிக்கெட்டுகள்</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>ஆதரவு டிக்கெட்</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>நகர ஸ்வைப் செய்யவும் • பெரிதாக்க பிஞ்ச் செய்யவும் • மறைக்கத் தட்டவும்</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>%s பங்குக்கு மாற்றப்பட்டது</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>São Paulo அலுவலகம்</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>வாடகைக்கு மேசைகள்</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>உங்கள் முன்பதிவுக்கு அழைத்துச் செல்கிறோம்…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>இலக்குப் பார்வையாளர்கள்</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>இலக்குப் பார்வையாளர்கள் *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>குழுவின் உத்தேச விலை</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>குழு செயல்திறனும் NPS-உம்</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams திறக்கவில்லை. மின்னஞ்சல் முகவரிகள் நகலெடுக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>அகற்றல்</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>புத்தாக்கப் பரிமாற்றத்துக்குப் பிந்தைய அகற்றல் (முந்தைய நாள்)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>புத்தாக்கப் பரிமாற்றத்துக்குப் பிந்தைய அகற்றல் (அதே நாள் காலை)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>தொழில்நுட்பம் &amp; வடிவமைப்பு</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, மார்க்கெட்டிங், பிசினஸ் அருகருகே.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>தொழில்நுட்பக் கவனம்</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>நீங்கள் எந்த வாடிக்கையாளரை ஆய்வு செய்தீர்கள் என்று சொல்லுங்கள்.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>உரைக் கோப்பு</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>கருத்துக்கு நன்றி</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>இந்த நிகழ்வுக்கு நிதியளிக்கும் கணக்கு.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>ஆய்வு இவற்றில் ஒன்றைப் பரிந்துரைக்கிறது. மூன்றில் எதையும் நீங்கள் தேர்ந்தெடுக்கலாம்.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>தொகுதி தொடங்கும் முன்பே முடிகிறது.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>பட்ஜெட் பட்டியல் காலியாக உள்ளது.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>வாடிக்கையாளர் பணிக்கான தரவைப் பகிர்வார்</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>வாடிக்கையாளரின் சொந்த எண்கள் காட்சிக் கதையாக.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>குறியீடு காலாவதியாகிவிட்டது.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>தேதி மாறியது</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>தேதி உறுதிப்படுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>முடிவு தொடக்கத்துக்குப் பின் இருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>வாட்ச் திரை அப்படியே, நேரலையில். உருட்ட இழுக்கவும், புதுப்பிக்கத் தட்டவும்.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>செயல்முறை</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>இந்தக் காலம் ஒரே பார்வையில்</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>மக்கள் பிறரிடம் சொல்லும் தனிப்பயன் ஆச்சரியம்.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>நிகழ்ச்சித் திட்டம்</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>வரிசையும் அது எவ்வளவு வேகமாக நகர்கிறது என்பதும்.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>ஒரே நிகழ்வு அடுத்தடுத்து இல்லாத நாட்களிலும் நடைபெறலாம்.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>ஈடுபாடுகளைத் திட்டமிட, இடத்தை ஒதுக்க, ஒவ்வொரு வருகையாளரையும் உள்ளே அழைத்துவர கிளையன்ட் பார்ட்னர்களும் BRM-களும் பயன்படுத்தும் திட்டமிடல் தளம்.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>சர்வர் புதிய கணக்கை உறுதிப்படுத்தவில்லை.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>சேவையகம் பதிலளிக்க அதிக நேரம் எடுத்தது. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>சேவையகம் பதிலளிக்க அதிக நேரம் எடுத்தது. உங்கள் மாற்றம் சேமிக்கப்பட்டிருக்கலாம்: மீண்டும் முயல்வதற்கு முன் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>சேவையகத்தின் பதில் வரவில்லை, மாற்றமும் அங்கு இல்லை: அது சேமிக்கப்படவில்லை. மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>சேவையகத்தின் பதில் வரவில்லை, எனவே இது சேமிக்கப்பட்டிருக்கலாம். %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>சேவையகத்தின் பதில் வரவில்லை, எனவே இது சேமிக்கப்பட்டிருக்கலாம். மீண்டும் முயல்வதற்கு முன் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>சேவையகத்தின் பதில் மிகப் பெரியது.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>இடம்</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>டிக்கெட் அனுப்பப்படவில்லை: தோல்வியுற்ற கோப்புகளை மீண்டும் முயலவும் அல்லது அகற்றவும்.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>இந்தக் கணக்குக்கு உள்ள அதே அணுகல் வாட்சுக்கும் இருக்கும்.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>தீம்</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>அப்படியானால் உங்கள் பேட்ஜை இங்கே வழங்க இயலாது</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>ஒரு ஒப்பந்தம் பணயத்தில் உள்ளது</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>தங்கள் சொந்தத் தரவுடன் ஊடாடும் ஒன்றைப் பார்க்க அவர்கள் கேட்டனர்.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>அவர்களும் இங்கே கையொப்பமிடுவார்கள்: ஒவ்வொருவரும் ‘என் பிரிவு’ என்பதன் கீழ் இந்த நிகழ்வைத் திறந்து தாமே கையொப்பமிடுவார்கள்.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>சிந்தனைக் கூடம்</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>இந்த வாடிக்கையாளரை இன்னும் திட்டமிட முடியாது. முதலில் மேலே உள்ள குறைகளைச் சரிசெய்யுங்கள்.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>இந்த நிகழ்வு Orvo Desk-இலிருந்து சேர்க்கப்பட்டது.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>இந்த அழைப்பு இனி கிடைக்காது.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>இந்த அழைப்பு இணைப்பு இனி செல்லாது.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>வாடிக்கையாளர் இங்கு வருவது இதுவே முதல் முறை</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>இது %s-க்கான உங்கள் அணுகல் பேட்ஜ். வரவேற்பில் இதைக் காட்டுங்கள் — அச்சிட்டோ உங்கள் ஃபோனிலோ.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>இந்தப் பட்டியல்</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>Orvo-வில் நடப்பவற்றை நிறுவனத்துக்குள்ளும் பொதுவெளியிலும் காட்ட இந்தப் பதிவுகள் பயன்படுத்தப்படலாம்.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>இந்த மாதம்</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>இந்தக் கேள்விக்குப் பதில் தேவை</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>உங்கள் செய்தி அனுப்பப்படும் முன் இந்த டிக்கெட் மூடப்பட்டது: இனி இங்கே அனுப்ப முடியாது.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>இந்த வாரம்</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>இதனால் %s நாள்(கள்) ஒதுக்கப்படும்</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>இது உரையாடலை மூடும். டிக்கெட்டின் நிலை &quot;%s&quot; என மாறும்.</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>இது உங்கள் கணக்கையும் அதனுடன் தொடர்புடைய அனைத்துத் தரவையும் நிரந்தரமாக நீக்கும். இந்தச் செயலைத் திரும்பப்பெற முடியாது.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>டிக்கெட் ID தேவை</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>டிக்கெட் குறியீடு நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>டிக்கெட் வெற்றிகரமாக உருவாக்கப்பட்டது!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>டிக்கெட் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>டிக்கெட்டுகள்</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>வகை வாரியாக டிக்கெட்டுகள்.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>முன்னுரிமை வாரியாக டிக்கெட்டுகள்.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>நேரம்</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>தீர்க்க எடுத்த நேரம்</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>தலைப்பு</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>இன்று</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>நாளை</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>அதிக முயற்சிகள். உங்கள் கடவுச்சொல்லுடன் உள்நுழையவும்.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>அதிக முயற்சிகள். சிறிது நேரம் காத்திருந்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>இந்தக் காலவரம்பில் முதல் 6.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>மொத்தம்</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>காலவரம்பில் மொத்தம்</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>பயணம் முன்பதிவு (விமானங்கள்)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>வகை (பிற)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>உறுதிப்படுத்த DELETE எனத் தட்டச்சு செய்யவும்</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>கட்டளையைத் தட்டச்சு செய்யவும் அல்லது தேடவும்…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>வாட்சில் காட்டப்படும் ஆறு எழுத்துகளைத் தட்டச்சு செய்யவும்.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>தட்டச்சு செய்கிறார்...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>பரிசீலனையில்</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>இந்தச் சாதனத்தில் பதிவிறக்க இணைப்பைத் திறக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>அங்கீகாரம் இல்லை</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>பரிசீலனையில்</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>பரிசீலனையில்</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>செயல்தவிர்</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>தனித்த வாடிக்கையாளர்கள்</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>அலகு விலை</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>தெரியவில்லை</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>தெரியாத பலக வகை: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>அறியப்படாத பிழை</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>கடந்த முறை சேமிக்கப்படாத மாற்றங்கள் மீட்டமைக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>மதிப்பீட்டைப் புதுப்பி</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>புதுப்பிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>பதிவேற்றம் தோல்வியடைந்தது</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>பதிவேற்றம் தோல்வியடைந்தது: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>பதிவேற்றப்படுகிறது...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>அவசரம்</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>பயோமெட்ரிக்கைப் பயன்படுத்து</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>பயன்படுத்தப்பட்டது</translation>
    </message>
    <message>
        <source>User</source>
        <translation>பயனர்</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>பயனர் வெற்றிகரமாக அங்கீகரிக்கப்பட்டார்!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>பயனர் வெற்றிகரமாக உருவாக்கப்பட்டார்!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>பயனர் வெற்றிகரமாக நீக்கப்பட்டார்!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>பயனர் பெயர்</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>பயனர் பெயர் தேவை</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>பயனர்கள்</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>இவராகப் பார்க்கிறீர்கள்</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>வருகையாளர் அறிவுறுத்தல்கள்</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>காட்டப்படும் தேதிக்கும் நேரத்துக்கும் மட்டுமே செல்லும்</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>சரிபார்ப்பு</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>நிகழ்விடம்</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>தீர்ப்புகள்</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>தற்போதைய பதிப்பு:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>குறைந்தபட்சப் பதிப்பு:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>தொழில்துறை</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>வீடியோ</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>வீடியோ அல்லது திரைப்படம்</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>விவரங்களைக் காண்</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>%s ஆகக் காண்</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>%s ஆகப் பார்க்கிறீர்கள்</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>வருகை</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>வருகை விவரங்கள்</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>வருகையாளர்</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>வருகைகள்</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>வருகைகள், நிகழ்வுகள், அறை முன்பதிவுகள்.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>குரல் செய்தி</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>நிர்வாகிக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>பயனருக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>நிர்வாகிக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>ஆதரவுக் குழுவுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>பயனருக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>உங்களுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>விலைப்புள்ளிக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>ஒப்புதலுக்காகக் காத்திருக்கிறது.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>கோரியவருக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>உங்களுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>ஆதரவுக் குழுவுக்காகக் காத்திருப்பவை</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>உங்களுக்காகக் காத்திருப்பவை</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>நேரடி முன்பதிவுகள் கியோஸ்க் கணக்கிலிருந்து மட்டுமே செய்யப்படும்.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>வாட்ச் இணைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>வழிகாட்டல் மற்றும் அறிவிப்புப் பலகைகள் தயார்</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>நீங்கள் தேடியதைக் கண்டுபிடிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>உங்கள் படத்தைப் பயன்படுத்த உங்கள் அனுமதி தேவை.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>%s-ஐச் சேமித்துவிட்டோம். ஒரு மேலாளர் அங்கீகரித்தவுடன் இந்தப் பயனர் பெயருடன் உள்நுழையலாம் — நிரப்ப வேறு படிவம் இல்லை. முதல் முறை நுழையும்போது உங்கள் கடவுச்சொல்லை அமைப்பீர்கள்.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Wear OS முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>இணையம்</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>இணையச் செயலி</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>மீண்டும் வருக.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Orvo Desk-க்கு வரவேற்கிறோம்</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>வருக, %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>ஒரு வடிவத்தின் செலவு என்ன, எந்த அறை நிரம்பியுள்ளது.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>வாடிக்கையாளர்கள் அடைய விரும்புவது.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>நீங்கள் எதைக் கற்க அல்லது அடைய எதிர்பார்க்கிறீர்கள்?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>உங்களுக்கு என்ன தேவை?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>ஒவ்வொரு குழுவுக்கும் தேவையானவை, சந்தைப்படுத்தல் பிரிவு இட்ட விலைகளுடன். எது சேர்க்கப்படும் என்பதை நீங்களே முடிவு செய்கிறீர்கள்.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Orvo-வில் என்ன நடக்கிறது</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>இங்கே என்ன நடக்கிறது?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>என் பயனர் பெயர் என்ன?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>வணிகச் சூழல் என்ன, வாடிக்கையாளர் எதைப் பற்றி முடிவெடுக்க விரும்புகிறார்?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>சந்திப்பு எதைப் பற்றியது?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>உங்கள் நிறுவனப் பயனர் பெயர் என்ன?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>பயனர்கள் தெரிவிப்பவை</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>கிளையன்ட் பார்ட்னர் கோரியவை</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>என்ன செய்யப்பட்டது? (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>எது சிறப்பாக இருந்தது, எதை மேம்படுத்தலாம்…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>அவர்கள் எதை உருவாக்க அல்லது காட்ட வேண்டும் என்று விரும்புகிறீர்கள்?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>எதை முன்பதிவு செய்ய விரும்புகிறீர்கள்?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>எப்போது</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>வாடிக்கையாளர்கள் பின்தங்கும் இடங்கள்</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>ஒவ்வொரு பொருளும் எங்கிருந்து வருகிறது</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>கோரிக்கைகளின் நிலை</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>%s எந்தப் பிரிவுகளுக்குக் கையொப்பமிடுவார்?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>வாடிக்கையாளர் எந்த முனைகளில் செயல்பட விரும்புகிறார்?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>எந்த அறைகள்</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>செலவை யார் அங்கீகரிக்கிறார்</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>மீண்டும் வருபவர்கள். முதல் 10.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>யார் என்ன செய்கிறார்கள்</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>யார் முன்பதிவு செய்கிறார்கள்?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>யார் உருவாக்குகிறார்கள்</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>யார் வருகிறார்கள்?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>யார் கோருகிறார், எந்த நிறுவனத்துக்காக.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>WiFi நெட்வொர்க்</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WiFi கடவுச்சொல்</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>பங்குதாரருடன்</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>அனைத்துப் பிரிவுகளும் கையொப்பமிட்டதும், முன்பதிவு அங்கீகரிக்கப்பட்டு நாள்காட்டியில் அந்த நாட்கள் ஒதுக்கப்படும்.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>என் ஒப்புதலைத் திரும்பப் பெறு</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>மின்னஞ்சல் இல்லாததால், அவர்களுக்குக் கிடைக்கும் ஒரே விளக்கம் இதுதான்.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word ஆவணம்</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>தவறான கடவுச்சொல். மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>ORVO-க்கு உங்கள் வருகை</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>ஆண்டு</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>ஆம், என் கணக்கை நீக்கு</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>நேற்று</translation>
    </message>
    <message>
        <source>You</source>
        <translation>நீங்கள்</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>உங்களுக்கு அழைப்பு</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>நீங்கள் இன்னும் எந்தப் பிரிவுக்கும் ஒதுக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>நீங்கள் கேட்டுள்ளீர்கள், பதிலுக்காகக் காத்திருக்கிறது</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>உங்கள் சொந்தக் கணக்கை நீக்க முடியாது</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>இதற்கான அனுமதி உங்களுக்கு இல்லை.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>%s-க்கான முடிக்கப்படாத கோரிக்கை ஒன்று உங்களிடம் உள்ளது. உங்கள் பதில்கள் சேமிக்கப்பட்டுள்ளன.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>முடிக்கப்படாத கோரிக்கை ஒன்று உங்களிடம் உள்ளது. உங்கள் பதில்கள் சேமிக்கப்பட்டுள்ளன.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>இந்த முன்பதிவுப் படிவத்தில் சேமிக்கப்படாத மாற்றங்கள் உள்ளன. இப்போது வெளியேறினால், நீங்கள் செய்தவை இழக்கப்படும்.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>உங்கள் பிரிவுக்குரியவற்றை மட்டுமே நீங்கள் பார்ப்பீர்கள்; விடுபட்ட எதையும் கோரியவரிடம் கேட்கலாம்.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>ஒரு மேலாளர் உங்கள் கோரிக்கையை அங்கீகரித்தவுடன் உள்நுழைய இதைப் பயன்படுத்துவீர்கள். குறைந்தது 8 எழுத்துகள் — பேரெழுத்து, சிற்றெழுத்து, ஓர் எண், ஒரு குறியீடு உட்பட.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>அனைத்தையும் பார்த்துவிட்டீர்கள்!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>உங்கள் பெயர்</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>உங்கள் கணக்கு வெற்றிகரமாக உருவாக்கப்பட்டது. ஒரு நிர்வாகி விரைவில் உங்கள் அணுகலைப் பரிசீலித்து அங்கீகரிப்பார்.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>உங்கள் கணக்கு நீக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>உங்கள் கணக்கு இன்னும் ஒப்புதலுக்காகக் காத்திருக்கிறது. உங்கள் நிர்வாகியைத் தொடர்புகொள்ளவும்.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>உங்கள் பதில்...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>உங்கள் முன்பதிவுகள் இங்கே தோன்றும்</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>உங்கள் நிறுவனப் பயனர் பெயரும் கடவுச்சொல்லும்.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Wear OS திரையில் உங்கள் நாள்</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>உங்கள் முந்தைய டிக்கெட் &quot;%s&quot; உருவாக்கப்பட்டது: அது உங்கள் டிக்கெட்டுகளில் உள்ளது.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>உங்கள் பெயர்</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>ஒப்புதல் நடைமுறையில் உங்கள் பிரிவு. கையொப்பமிடுங்கள், அல்லது விடுபட்டதைக் கோரியவரிடம் கேளுங்கள்.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>உங்கள் மதிப்பீடு சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>உங்கள் அமர்வு காலாவதியாகிவிட்டது. மீண்டும் உள்நுழையவும்.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>உங்கள் கையொப்பம் பதிவுசெய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>உங்கள் கையொப்பம் திரும்பப் பெறப்பட்டது</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>உங்கள் பயனர் பெயர்</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>உங்கள் வருகை திட்டமிட்டபடி நடக்கும். நீங்கள் வந்தவுடன் Orvo குழுவிடம் பேசுங்கள்; உங்கள் அணுகலையும் எதைப் பதிவுசெய்யலாம் என்பதையும் அவர்கள் ஏற்பாடு செய்வார்கள்.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>உங்கள் வாட்ச் இப்போது உள்நுழைகிறது.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>வாடிக்கையாளர்கள்</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>எ.கா. %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>%s நாட்களில்</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>macOS சாதனம்</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>இடைநிலை</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>மதிப்பீடுகள் இல்லை</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>/ 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>இன்று முன்பதிவான அறைகள்</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>%s வரை</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>இந்த வார வருகைகள்</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ நகர்த்த · Enter திறக்க · Esc மூட</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ நாள்காட்டியில் சேர்க்கப்பட்டது</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 வகை: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 %s வருகை</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 துறை: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 எதிர்பார்க்கப்படும் பங்கேற்பாளர்கள்: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 இருப்பிடம்: Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>பக்கம் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>உள் திட்டம்</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Linux சாதனம்</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>அறிவிப்புத் தரவு எதுவும் பெறப்படவில்லை</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>பயோமெட்ரிக் உள்நுழைவை இயக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>பதிவிறக்கப் பக்கத்தைத் திறக்க முடியவில்லை. அதன் முகவரியை நகலெடுத்து உங்கள் உலாவியில் திறக்கவும்:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>பதிவிறக்க முகவரி எதுவும் வழங்கப்படவில்லை.</translation>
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
        <translation>வங்கி, நிதி சேவைகள் மற்றும் காப்பீடு</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>சில்லறை வணிகம் மற்றும் நுகர்பொருட்கள்</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>சில்லறை வணிகம் மற்றும் பொதியிடப்பட்ட நுகர்பொருட்கள்</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>உயிர் அறிவியல் மற்றும் சுகாதாரம்</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>மருந்து, மருத்துவ சாதனங்கள், சேவை வழங்குநர்கள் மற்றும் செலுத்துநர்கள்</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>உற்பத்தி</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>தொழில்துறை, வாகனம், விண்வெளி மற்றும் செயல்முறை</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>உயர் தொழில்நுட்பம்</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>மென்பொருள், குறைக்கடத்திகள் மற்றும் தளங்கள்</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>தகவல் தொடர்பு, ஊடகம் மற்றும் தகவல் சேவைகள்</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>ஆற்றல், வளங்கள் மற்றும் பொதுப் பயன்பாடுகள்</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>பயணம் மற்றும் விருந்தோம்பல்</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>விமான நிறுவனங்கள், ஹோட்டல்கள், சுற்றுலா மற்றும் போக்குவரத்து</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>பொதுச் சேவைகள்</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>அரசு, கல்வி மற்றும் பொது நிறுவனங்கள்</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>வணிகச் சேவைகள்</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>தொழில்முறை, ஆலோசனை மற்றும் B2B சேவைகள்</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>மற்றவை</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>மேலே இல்லை — நீங்களே தட்டச்சு செய்யலாம்</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>உங்கள் கோரிக்கை அனுப்பப்பட்டது, ஆனால் பதில் வரவில்லை, எனவே முன்பதிவு ஏற்கனவே உருவாகியிருக்கலாம். மீண்டும் அனுப்பும் முன் உங்கள் முன்பதிவுகளைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>உங்கள் கோரிக்கை அனுப்பப்பட்டது. அதை உங்கள் முன்பதிவுகளில் காணலாம்.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>புதியது</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>திருத்தப்பட்டது</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>திருத்தத்துக்கான பதில்</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>பங்கேற்பாளர்களின் எண்ணிக்கை</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>துறை (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>நிறுத்திய இடத்திலிருந்து தொடரவா?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>மீண்டும் தொடங்கு</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>தொடர்</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, புத்தாக்கப் பரிமாற்றம் அல்லது ஹேக்கத்தான்</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Orvo-வில் ஒரு உரை, அனைவர் கூட்டம் அல்லது விழா</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>கணினியின் சாவிக்கொத்தைப் பயன்படுத்த முடியவில்லை. அதைத் திறந்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>தனிப்பயன் மென்பொருள் முன்மாதிரி</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>மூழ்கடிக்கும் அனுபவம்</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>தரவுக் கதை அல்லது டாஷ்போர்டு</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>AI முகவர் அல்லது உதவியாளர்</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>ஊடாடும் நிறுவல்</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>நேரடிப் பயிற்சிப் பட்டறை</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>நிகழ்வின் காட்சி அடையாளம்</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>வாடிக்கையாளர் மகிழ்ச்சித் தருணம்</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>இன்னும் %s எழுத்து தேவை</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>இன்னும் %s எழுத்துகள் தேவை</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>%s அன்று ரத்து செய்யப்பட்டது</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>%s அன்று நிராகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>மேலாளரின் மாற்றக் கோரிக்கை</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>மேலாளர் மறு அட்டவணை கோரினார்</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>நிராகரிப்புக் காரணம்</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>நிகழ்வு · திருத்தம்</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>கடந்த தேதி</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>அங்கீகரிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>நிரம்பியது</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>கடந்தது</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>பகுதி</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>மிக விரைவில்</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>இந்த நாளில் எந்த நேரப்பகுதியும் திறந்திருக்கவில்லை.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 அடையாள அட்டை</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>ஒரு முன்பதிவில் அதிகபட்சம் %s பங்கேற்பாளர்கள் மட்டுமே. தொடர %s பேரை நீக்கவும்.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>இந்தப் பதிப்பால் சில கேள்விகளைக் காட்ட முடியவில்லை, அவை விடப்பட்டன: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>கேள்வித்தாள் இந்தப் பயன்பாட்டால் படிக்க முடியாத வடிவில் வந்தது.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>No</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>முன்பதிவு கிளிப்போர்டுக்கு நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>அனுமதிச்சீட்டு கிளிப்போர்டுக்கு நகலெடுக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>%s இன் உறுதிசெய்யப்பட்ட முன்பதிவுகள் இங்கே தோன்றும்</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s நிகழ்வு</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s நிகழ்வுகள்</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>மெனுவை விரிக்கவும்</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>மெனுவைச் சுருக்கவும்</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>இன்னும் Orvo-க்குத் தயாராகவில்லை</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>வாடிக்கையாளருக்கு தற்போது Orvo ஈடுபாடு தேவையில்லை, அல்லது அதற்கு இன்னும் தயாராகவில்லை. பாதையில் இறங்குவதற்கு முன், Client Partner பிரச்சினையைத் தெளிவுபடுத்தவும், நிர்வாக ஆதரவைப் பெறவும், எதிர்பார்ப்புகளை ஒருங்கிணைக்கவும், ஆய்வுக்குப் போதுமான இடத்தை உருவாக்கவும் உதவ வேண்டும்.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>ஈடுபாட்டை முன்மொழிவதற்கு முன் பிரச்சினையை வரையறுக்கும் உரையாடலை நடத்துங்கள்.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>பொறுப்பான நிர்வாகியையும் அவர் எடுக்க வேண்டிய முடிவையும் கண்டறியுங்கள்.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>திறந்த மனப்பான்மையை அதிகரிக்கவும், நிலையான வரம்புக்கான கோரிக்கையை மிக விரைவில் குறைக்கவும் ஒரு குறுகிய ஊக்க அமர்வைப் பயன்படுத்துங்கள்.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>ஒரு வேகமான சுற்று</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk பரிந்துரைக்கப்படுகிறது</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>வாய்ப்பு உள்ளது, ஆனால் முழுப் பந்தயத்திற்கு முன் இந்த வாய்ப்புக்கு இன்னும் அதிக உந்துதல் அல்லது தெளிவு தேவை. துறைசார் எடுத்துக்காட்டுகளும் பொதுத் திறன்களும் கொண்ட Skimwalk வாடிக்கையாளரை மதிப்பிடவும், அவர் தொடக்க வரிசைக்குத் தயாரா என்பதைத் தீர்மானிக்கவும் உதவும்.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>வாடிக்கையாளரின் சவாலுக்கு நெருக்கமான துறைசார் எடுத்துக்காட்டுகளுடன் Skimwalk-ஐ முன்பதிவு செய்யுங்கள்.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>நிர்வாக ஆதரவையும் ஆய்வுக்கான ஆர்வத்தையும் சோதிக்க இந்தச் சுற்றுப்பயணத்தைப் பயன்படுத்துங்கள்.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>முழுப் பந்தயத்திற்குச் செல்ல எது உண்மையாக இருக்க வேண்டும் என்பதில் ஒப்புக்கொள்ளுங்கள்.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>பந்தயத்திற்கான நேரம்</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>வாடிக்கையாளர் Innovation Exchange-க்கு மிகவும் பொருத்தமானவர். இது சவாலை முன்னுரிமைப்படுத்தப்பட்ட கருதுகோள்கள், முன்மாதிரிகள் மற்றும் சான்றுகளின் அடிப்படையிலான தீர்வுப் பாதைகளாக மாற்ற வடிவமைக்கப்பட்ட 8 வாரப் பந்தயம்.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>8 வாரக் காலத்தையும் நிர்வாகச் சோதனைப் புள்ளிகளையும் உறுதிசெய்யுங்கள்.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>முதல் நாளுக்கு முன் சவால் அறிக்கையை ஒன்றாக எழுதுங்கள்.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>இறுதியில் வாடிக்கையாளர் எடுக்க விரும்பும் முடிவைக் குறிப்பிடுங்கள்.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>வெற்றிகரமான பருவத்தை உருவாக்குங்கள்</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>மூலோபாயத் திட்டமிடல்</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>வாடிக்கையாளர் ஒரே ஒரு பந்தயத்திற்கு மட்டும் தயாராக இல்லை. வலுவான ஆதரவு, திறந்த மனப்பான்மை, நேரம், காலப்போக்கில் பல Orvo பந்தயங்களை உருவாக்கக்கூடிய மூலோபாய சாசனத்தை உருவாக்கும் லட்சியம் ஆகியவற்றுடன் சாம்பியன்ஷிப்புக்கு அதிகபட்ச பொருத்தத்தைக் காட்டுகிறார்.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>மூலோபாயக் கருப்பொருள்கள் மற்றும் இலக்குகளைச் சுற்றி ஒரு நிர்வாக நிகழ்ச்சிநிரலை அமையுங்கள்.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>பல சாத்தியமான பந்தயங்களைப் பட்டியலிட்டு, மதிப்பு, சாத்தியக்கூறு மற்றும் அவசரத்தின் அடிப்படையில் முன்னுரிமைப்படுத்துங்கள்.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>மூலோபாய சாசனத்தைச் சோதனைகள், முடிவுகள் மற்றும் எதிர்கால ஈடுபாடுகளின் வழிகாட்டு வரைபடமாக மாற்றுங்கள்.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>பிரச்சினை</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>வாடிக்கையாளர் பிரச்சினையை எப்படிப் பார்க்கிறார்?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>பிரச்சினை எவ்வளவு திறந்ததாக இருக்கிறதோ, அவ்வளவு அதிகமாக ஆய்வுசார் கண்டுபிடிப்பு, யோசனை உருவாக்கம் மற்றும் தீர்வு வடிவமைப்புக்குப் பொருந்தும்.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>வாடிக்கையாளர் ஏற்கனவே ஒரு தீர்வை மனதில் வைத்திருக்கிறார்; உறுதிப்படுத்தலை மட்டுமே தேடுகிறார்.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>வாடிக்கையாளருக்கு விருப்பமான தீர்வு உள்ளது; வரையறுக்கப்பட்ட மாற்றங்களுக்கு மட்டுமே திறந்துள்ளார்.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>வாடிக்கையாளர் பிரச்சினையைப் புரிந்துகொள்கிறார், ஆனால் இன்னும் சில மாற்று வழிகளை மதிப்பிடுகிறார்.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>வாடிக்கையாளர் வாய்ப்புப் பரப்பைத் தெளிவாகப் புரிந்துகொள்கிறார், ஆனால் வெவ்வேறு தீர்வு அணுகுமுறைகளை ஆராய விரும்புகிறார்.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>பிரச்சினை பெரும்பாலும் வரையறுக்கப்படாமல் உள்ளது; அதைத் தீர்க்கத் தேவையான முறை அல்லது தொழில்நுட்பம் குறித்து தெளிவான பார்வை இல்லை.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>நிர்வாக ஆதரவு</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>உண்மையான நிர்வாக ஆதரவு உள்ளதா?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>ஈடுபாட்டுக்குப் பிறகு கருதுகோள்களை முடிவுகளாக மாற்ற Orvo-க்கு நிர்வாக அதிகாரம் தேவை.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>பின்னர் முடிவுகளை முன்னெடுக்க அதிகாரம் இல்லாத தனிமைப்பட்ட முயற்சி. உயர்மட்ட நிர்வாகத்தின் ஈடுபாடு இல்லை.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>ஒரு வணிகப் பிரிவுக்கு ஆர்வம் உள்ளது, ஆனால் அடையாளம் காணப்பட்ட நிர்வாக ஆதரவாளர் இல்லை.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>ஒரு நிர்வாக ஆதரவாளர் இருக்கிறார், ஆனால் எப்போதாவது மட்டுமே பங்கேற்கிறார்.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>ஒரு மூத்த நிர்வாகி இந்த முயற்சியைச் செயலில் பின்தொடர்ந்து முக்கியத் தடைகளை நீக்க உதவுகிறார்.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>உயர்மட்ட நிர்வாகி ஈடுபட்டு, நேரில் பங்கேற்று, அந்தத் துறையின் மீது முடிவெடுக்கும் அதிகாரம் கொண்டுள்ளார்.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>தெளிவின்மை</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>தெளிவின்மையை வாடிக்கையாளர் எவ்வளவு பொறுத்துக்கொள்வார்?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>விளைவு நிலையான வரம்பாக இல்லாமல் சோதிக்கக்கூடிய கற்றலாக இருக்கலாம் என்பதை வாடிக்கையாளர் புரிந்துகொள்ளும்போது பொருத்தம் அதிகரிக்கிறது.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>ஈடுபாட்டின் முடிவில் வரம்பு, கால அட்டவணை, விலை உட்பட முழுமையாக வரையறுக்கப்பட்ட வழங்கலை எதிர்பார்க்கிறார்.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>வரையறுக்கப்பட்ட ஆய்வை ஏற்கிறார், ஆனால் இன்னும் கிட்டத்தட்ட முழுமையான முன்கணிப்பை எதிர்பார்க்கிறார்.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>முன்னுரிமை மற்றும் முடிவெடுப்பதற்கான தெளிவான பாதை இருந்தால் கருதுகோள்களுக்குத் திறந்துள்ளார்.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>உடனடியாக உறுதியான பதில் கிடைக்காவிட்டாலும் முன்மாதிரிகளையும் கற்றலையும் மதிக்கிறார்.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>சோதனைக்குத் தயாரான கருதுகோள்கள் மற்றும் முன்மாதிரிகளுடன் ஈடுபாட்டை முடிப்பதில் வசதியாக இருக்கிறார்.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>காலக்கெடு</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>கால அட்டவணை எப்படி இருக்கிறது?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>பாதைக்கு இடம் தேவை. வலுவான கால அட்டவணை, முழுச் சுழற்சியைத் தரத்துடன் நடத்தும் வாய்ப்பை அதிகரிக்கிறது.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>மிக அவசரம். பிரச்சினை ஏற்கனவே தீர்க்கப்பட்டிருக்க வேண்டும்.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>கிடைக்கும் நேரம் மிகக் குறைவு; வாடிக்கையாளர் உடனடி பதிலைத் தேடுகிறார்.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>சிறிது நேரம் உள்ளது, ஆனால் குறுகிய கால அழுத்தம் அதிகம்.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>கண்டுபிடிப்பு, ஒருங்கிணைப்பு மற்றும் ஆரம்ப முன்மாதிரிக்கு நியாயமான காலம் உள்ளது.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>கால அட்டவணை குறைந்தது 8 வாரங்கள் கொண்ட முழு Orvo சுழற்சியை அனுமதிக்கிறது.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>திறந்த மனப்பான்மை</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>புதிய சாத்தியங்களுக்கு வாடிக்கையாளர் எவ்வளவு திறந்துள்ளார்?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>இருக்கும் நம்பிக்கைகளை உறுதிப்படுத்துவது மட்டுமல்லாமல், புதிய கேள்விகளைக் கண்டறிய வாடிக்கையாளர் தயாராக இருக்கும்போது Orvo அதிக மதிப்பை உருவாக்குகிறது.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>இருக்கும் நம்பிக்கைகளை உறுதிப்படுத்த வேண்டும் அல்லது தலைமையகம் கோரிய செயல்படுத்தலை நியாயப்படுத்த வேண்டும்.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>அசல் கோரிக்கையை பெரிதாக மாற்றாத வரை சிறிய மாறுபாடுகளுக்குத் திறந்துள்ளார்.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>சில அனுமானங்களைக் கேள்விக்குள்ளாக்கவும் மாற்று வழிகளை ஒப்பிடவும் தயாராக உள்ளார்.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>புதிய பிரச்சினைகள், மாதிரிகள் மற்றும் வாய்ப்புகளில் ஆர்வம் காட்டுகிறார்.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>அசல் சூழலைத் தாண்டி முற்றிலும் புதிய பிரச்சினைகளையும் தீர்வுகளையும் கண்டறியத் திறந்துள்ளார்.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>வணிகச் சிக்கலைக் கோரப்பட்ட தீர்விலிருந்து பிரிக்கும் கண்டறிதல் கேள்விகளைக் கேளுங்கள்.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>திட்டக் கோரிக்கையின் உரிமையாளர் மட்டுமல்ல, வணிக விளைவுக்கு யார் பொறுப்பு என்பதைக் கண்டறியுங்கள்.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>பெரிய முதலீட்டுக்கு உறுதியளிக்கும் முன் நிச்சயமின்மையைக் குறைக்கும் வழியாக Orvo-வை முன்வையுங்கள்.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>காலக்கெடுவை எது இயக்குகிறது என்பதைச் சரிபாருங்கள் — உண்மையான நிகழ்வா, அல்லது அவசரப்படும் பழக்கமா.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>பார்வையைக் குறுக்குவதற்கு முன் அதை விரிவுபடுத்த வேறொரு துறையின் எடுத்துக்காட்டைக் கொண்டு வாருங்கள்.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>பரிந்துரைக்கப்பட்ட Orvo பாதை</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>பரிமாணவாரியான மதிப்பெண்கள்</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>அடுத்த நடவடிக்கைகள்</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>அடுத்த உரையாடலுக்கான வழிகாட்டுதல்</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>மீண்டும் பதிலளி</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: பின்செல்</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc அல்லது இரண்டு விநாடி அழுத்தம்: வெளியேறு</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>இந்தத் திரையிலிருந்து வெளியேறவா?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>திரை வரவேற்பு பக்கங்களுக்குத் திரும்பும்.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>பங்கேற்பாளரின் முழுப் பெயர்</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (வங்கி, நிதிச் சேவைகள் மற்றும் காப்பீடு)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (தகவல் தொடர்பு, ஊடகம் மற்றும் தொழில்நுட்பம்)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (ஆற்றல், வளங்கள் மற்றும் பொதுச் சேவைகள்)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>பதவிப் பெயர் அல்லது பதவி</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>பதவி (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>பங்கு (விருப்பத்தேர்வு)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>எ.கா., முடிவெடுப்பவர், செல்வாக்கு செலுத்துபவர்</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>இன்னும் பேட்ஜ் குறியீடு இல்லை</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>அனைத்தையும் அச்சிடு</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>அனைத்தையும் பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>ஒரு நாளைப் பரிந்துரை</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>வெளியிட்டு அறைகளை முன்பதிவு செய்</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>அழைப்பைப் பகிர்</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>நிகழ்ச்சி நிரலை மாற்றவா?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>தற்போதைய பகுதிகள் நீக்கப்படும், அவை முன்பதிவு செய்த அறைகள் விடுவிக்கப்படும்.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>மாற்று</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>தனது முக்கியச் செயல்பாடுகளை நவீனப்படுத்தும் வேகமாக வளரும் நிறுவனம்.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>வலுவான புத்தாக்கத் திட்டம் கொண்ட சந்தையில் முன்னணி நிறுவனம்.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>பரந்த டிஜிட்டல் மாற்றத்தைத் தொடங்கும் பாரம்பரிய நிறுவனம்.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>கூட்டுப் புத்தாக்க வழிவரைபடத்தைச் சுற்றி தலைமையை ஒருங்கிணைத்தல்.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>அனைவர் கூட்டம், பட்டமளிப்பு, தொழில்நுட்ப உரை…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>வணிகத் தலைவர்கள்</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>உயர்மட்ட நிர்வாகம்</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>நிகழ்வின் பெயர்</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>அடுத்த வளர்ச்சி அலைக்கான AI மற்றும் கிளவுட் தீர்வுகளை ஆராய்தல்.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>புத்தாக்கக் குழு</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>புதுப்பிப்பு உரையாடல், CIO கலந்துகொள்வார்.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>தங்கள் சொந்த தரவு மற்றும் செயல்முறைகளில் கட்டப்பட்ட இயங்கும் டெமோக்களைப் பார்த்தல்.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>தொழில்நுட்பக் குழு</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>தொழில்நுட்பத் தலைவர்கள்</translation>
    </message>
    <message>
        <source>you</source>
        <translation>நீங்கள்</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>இயற்பியல் AI</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>இயற்பியல் உலகில் செயல்படும் ரோபாட்டிக்ஸ் மற்றும் AI.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>கணினிப் பார்வை</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>படங்களையும் வீடியோவையும் படித்தல்: ஆய்வு, எண்ணிக்கை, பாதுகாப்பு.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>தரவு மற்றும் சேவைக்கான AI</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>வாடிக்கையாளர் தரவின் மீது உதவியாளர்கள், முகவர்கள், முடிவுகள்.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT மற்றும் இணைக்கப்பட்ட செயல்பாடுகள்</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>உணரிகள், தொலைஅளவீடு, களத்திலிருந்து வரும் தகவலுக்கு எதிர்வினை.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>டிஜிட்டல் இரட்டை</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>உருவகப்படுத்துவதற்கான ஆலை, பொருள் அல்லது செயல்முறையின் நேரடி மாதிரி.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — AR, VR மற்றும் MR</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>பயிற்சி, வழிகாட்டப்பட்ட பராமரிப்பு, ஆழ்ந்த சுற்றுப்பார்வை.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>இணையப் பாதுகாப்பு</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>அச்சுறுத்தல் கண்டறிதல், பூஜ்ய நம்பிக்கை, பாதுகாப்புச் செயல்பாடுகள்.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>குவாண்டத்திற்குப் பிந்தைய குறியாக்கவியல் (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>விசைகள், சான்றிதழ்கள், தரவுக்கான குவாண்டம்-பாதுகாப்பான இடமாற்றம்.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP மற்றும் நிறுவன மையம்</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>S/4HANA பயணங்கள், சுத்தமான மையம், நிறுவனச் செயல்முறைகள்.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>கிளவுட் மற்றும் தளங்கள்</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>இடமாற்றம், தரையிறங்கும் மண்டலங்கள், தளப் பொறியியல்.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>தரவு மற்றும் பகுப்பாய்வு</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>தரவுத் தளங்கள், ஆளுகை, முடிவு டாஷ்போர்டுகள்.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>தற்போதைய வாடிக்கையாளர்</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>அரசு நிறுவனம்</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>சாத்தியமான வாடிக்கையாளர்</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>நாள்காட்டி</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>அணுகல்தன்மை</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>இயக்கத்தைக் குறை</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>அசைவூட்டங்களும் மாற்றங்களும் உடனே முடியும்</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>அனைத்து %s பேட்ஜ்களையும் காண ஸ்வைப் செய்யவும்</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>அனைத்து பேட்ஜ்களையும் திற</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>அனுப்பப்படவில்லை: இந்த டிக்கெட் மூடப்பட்டது</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>பதிவேற்றம் ரத்து செய்யப்பட்டது: டிக்கெட் அனுப்பப்படவில்லை</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>உங்கள் உள்நுழைவு நினைவில் வைக்கப்படாது: கணினியின் கீரிங் அதைச் சேமிக்கவில்லை. அடுத்த முறை மீண்டும் உள்நுழையவும்.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>சேவையகம் பதிலளிப்பதற்கு முன் இணைப்பு துண்டிக்கப்பட்டது. உங்கள் மாற்றம் சேமிக்கப்படாமல் இருக்கலாம்: மீண்டும் முயலும் முன் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>நிராகரி</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>புகைப்படத்தை மாற்று</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>மீண்டும் இணைக்க முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>ஏற்கப்படாத கோப்பு வகை: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>அதிகபட்சம் %s எழுத்துகள்</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>உங்கள் டிக்கெட் உருவாக்கப்பட்டிருக்கலாம், ஆனால் பதில் தொலைந்துவிட்டது. மீண்டும் அனுப்பும் முன் உங்கள் டிக்கெட்டுகளைச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>டிக்கெட் உருவாக்கப்படவில்லை. நீங்கள் அதை மீண்டும் அனுப்பலாம்.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>உரையாடலைப் புதுப்பிக்க முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>பட்டியலைப் புதுப்பிக்க முடியவில்லை: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>கணக்கு உள்ளது</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>%s உருவாக்கியதற்கான பதில் தொலைந்தது, ஆனால் கணக்கு உருவாக்கப்பட்டது. அதன் ஒருமுறை கடவுச்சொல்லைக் காட்ட முடியாது: வழங்க ஒன்றை அமைக்க அதன் கடவுச்சொல்லை மீட்டமைக்கவும்.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>கணக்கு %s உருவாக்கப்படவில்லை. மீண்டும் உருவாக்கலாம்.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>மைக்ரோஃபோன் தயாராகிறது…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>குரல் செய்தி சரியாகப் பதிவாகவில்லை, அனுப்பப்படவில்லை. மீண்டும் பதிவு செய்யவும்.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>சாளரம் அதன் முதல் பக்கத்தில் திறந்தது: --open-க்கு ஒரு முகவரி தேவை, எ.கா. --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>சாளரம் அதன் முதல் பக்கத்தில் திறந்தது: --open அதிகபட்சம் %s எழுத்துகள் கொண்ட முகவரியை ஏற்கும்; கொடுக்கப்பட்டதில் %s உள்ளன</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>சாளரம் அதன் முதல் பக்கத்தில் திறந்தது: --open &quot;/&quot; இல் தொடங்கும் இந்த நிரலின் முகவரியை ஏற்கும், எ.கா. /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>முன்பதிவு உறுதிசெய்யப்படவில்லை</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>சேவையகம் பதிலளிக்கவில்லை, எனவே முன்பதிவு செய்யப்பட்டிருக்கலாம். மீண்டும் முன்பதிவு செய்வதற்கு முன் அறையின் நேரங்களைப் பாருங்கள்.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>சேவையகம் பதிலளிக்கவில்லை, அறை முன்பதிவு செய்யப்படவில்லை. நீங்கள் மீண்டும் முன்பதிவு செய்யலாம்.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>முன்பதிவாகவில்லை</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>உறுதியாகவில்லை: அறையைப் பாருங்கள்</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>கணக்கு %s உள்ளது, ஆனால் இந்தப் பங்குகள் அமைக்கப்படவில்லை: %s. பங்குகளை நிர்வகி மூலம் அவற்றை அமையுங்கள்.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>கணக்கு %s உள்ளது, ஆனால் இந்தப் பங்குகள் அமைக்கப்படாமல் இருக்கலாம்: %s. பங்குகளை நிர்வகி மூலம் அவற்றைச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>கணக்கு %s உள்ளது: உங்கள் முந்தைய முயற்சி அதை உருவாக்கியது. அதன் கடவுச்சொல்லை மீட்டமைக்கப் பட்டியலில் அதைக் கண்டறியுங்கள்.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>மீண்டும் திருத்தும் முன் முன்பதிவைத் திறந்து அதன் தகவலைப் பாருங்கள்.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>மீண்டும் மதிப்பிடும் முன் அந்தப் பிரிவுக்கான உங்கள் மதிப்பீட்டைப் பாருங்கள்.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>தொடர மீண்டும் சேமியுங்கள்: மோசமான நிலையில் மதிப்பீடு இருமுறை சேமிக்கப்படும்.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>சேவையகத்தின் பதில் வரவில்லை, எனவே பகிர இன்னும் இணைப்பு இல்லை. மீண்டும் பகிருங்கள்: மறுபடி கேட்பதால் பாதிப்பு இல்லை.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>மாற்றத்தை மீண்டும் முயலுங்கள்: உங்கள் தற்போதைய கடவுச்சொல் மறுக்கப்பட்டால், புதியது சேமிக்கப்பட்டுவிட்டது.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>மீண்டும் அமையுங்கள்: அதே புதிய கடவுச்சொல்லால் பாதிப்பு இல்லை.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>பின்னர் மீண்டும் உள்நுழைய முயலுங்கள்: உங்கள் கணக்கு இல்லையெனில், அது நீக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>இந்தப் பயனர்பெயர் மற்றும் கடவுச்சொல்லுடன் உள்நுழைய முயலுங்கள்: கோரிக்கை அனுப்பப்பட்டிருந்தால், அது ஒப்புதலுக்குக் காத்திருப்பதாகச் சொல்லப்படும்.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>மீண்டும் கேட்கும் முன் நிலையைச் சரிபாருங்கள்.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>மீண்டும் மாற்றும் முன் சுயவிவரத்தில் உங்கள் பங்கைப் பாருங்கள்.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>%s க்கான சேவையகத்தின் பதில் வரவில்லை, எனவே அது இன்னும் இணைக்கப்படவில்லை. மீண்டும் அனுப்புங்கள்: டிக்கெட் ஒவ்வொரு கோப்பையும் ஒருமுறை மட்டுமே காட்டும்.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>டாஷ்போர்டு தரவை ஏற்ற முடியவில்லை. உங்கள் இணைப்பைச் சரிபார்த்து மீண்டும் முயலவும்.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>உரையாடல்</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>அனுப்பப்படவில்லை. மீண்டும் அனுப்பு</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>குரல் குறிப்பை இயக்கு, %s / %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>குரல் குறிப்பை இடைநிறுத்து, %s / %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>குரல் குறிப்பு தயாராகிறது, %s / %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>%s பதிவிறக்கு</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>படம் %s திற</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>காணொளி %s திற</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>ஒலிக்கோப்பு %s திற</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>கோப்பு %s திற</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>ஒரு குரல் செய்தி இன்னும் அனுப்பப்படுகிறது. இப்போது வெளியேறினால், அது அனுப்பப்படாது.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>ஒரு கோப்பு இன்னும் அனுப்பப்படுகிறது. இப்போது வெளியேறினால், அது அனுப்பப்படாது.</translation>
    </message>
</context>
</TS>