import { displayName, type Label, type User } from '@vantor/contract';
import { Avatar, Tag } from '../../../kit';
import { ChoicePicker } from './choice-picker';

const SHOWN = 3;

interface PickerProps<T> {
  choices: readonly T[];
  chosen: readonly T[];
  onChange: (chosen: T[]) => void;
  /** In the new issue dialog the trigger reads "Add …" rather than "Edit …". */
  adding?: boolean;
  disabled?: boolean;
}

function LabelSummary({ chosen }: { chosen: readonly Label[] }) {
  if (chosen.length === 0) return <span className="text-fg-muted">No labels</span>;
  return (
    <span className="flex min-w-0 items-center gap-1 overflow-hidden">
      {chosen.slice(0, SHOWN).map((label) => (
        <Tag key={label.id} size="xs" color={label.color}>
          {label.name}
        </Tag>
      ))}
      {chosen.length > SHOWN && <span className="text-xs text-fg-3">+{chosen.length - SHOWN}</span>}
    </span>
  );
}

export function LabelPicker({ adding = false, ...props }: PickerProps<Label>) {
  return (
    <ChoicePicker
      {...props}
      label={adding ? 'Add labels' : 'Edit labels'}
      summary={<LabelSummary chosen={props.chosen} />}
      filterLabel="Filter labels"
      noMatch="No labels match that search."
      searchTexts={(label) => [label.name]}
      renderItem={(label) => (
        <Tag size="sm" color={label.color}>
          {label.name}
        </Tag>
      )}
    />
  );
}

function AssigneeSummary({ chosen }: { chosen: readonly User[] }) {
  if (chosen.length === 0) return <span className="text-fg-muted">No one assigned</span>;
  return (
    <span className="flex min-w-0 items-center gap-1.5">
      <span className="flex -space-x-1">
        {chosen.slice(0, SHOWN).map((user) => (
          <Avatar key={user.id} size={16} name={displayName(user)} src={user.avatar_url} />
        ))}
      </span>
      <span className="truncate">
        {chosen.length === 1
          ? chosen[0]
            ? displayName(chosen[0])
            : ''
          : `${chosen.length} people`}
      </span>
    </span>
  );
}

export function AssigneePicker({ adding = false, ...props }: PickerProps<User>) {
  return (
    <ChoicePicker
      {...props}
      label={adding ? 'Add assignees' : 'Edit assignees'}
      summary={<AssigneeSummary chosen={props.chosen} />}
      filterLabel="Filter people"
      noMatch="No one matches that search."
      searchTexts={(user) => [user.name, user.login]}
      renderItem={(user) => (
        <>
          <Avatar size={20} name={displayName(user)} src={user.avatar_url} />
          <span className="truncate">{displayName(user)}</span>
          <span className="truncate text-fg-muted">{user.login}</span>
        </>
      )}
    />
  );
}
