import type { ReactNode } from 'react';
import { ChevronDown } from 'lucide-react';
import { countLabel } from '../../../core/format';
import { displayName, type Label, type User, type Uuid } from '@vantor/contract';
import {
  Avatar,
  Button,
  DropdownCheckboxItem,
  DropdownContent,
  DropdownLabel,
  DropdownMenu,
  DropdownTrigger,
  ReasonTooltip,
  Skeleton,
  Tag,
} from '../../../kit';
import { RemovableChip } from './removable-chip';

const toggled = <T,>(list: readonly T[], value: T, on: boolean) =>
  on ? [...list, value] : list.filter((entry) => entry !== value);

/** The field that opens a multiple-choice menu, naming what is chosen so far. */
function ChoiceTrigger({ disabled, children }: { disabled: boolean; children: ReactNode }) {
  return (
    <DropdownTrigger asChild>
      <Button
        disabled={disabled}
        rightIcon={<ChevronDown className="size-3.5" />}
        className="w-full justify-between! font-normal"
      >
        {children}
      </Button>
    </DropdownTrigger>
  );
}

export function ReviewerChoice({
  people,
  loading,
  chosen,
  onChange,
}: {
  people: readonly User[];
  loading: boolean;
  chosen: readonly Uuid[];
  onChange: (chosen: readonly Uuid[]) => void;
}) {
  if (loading) return <Skeleton className="h-8!" />;
  const byId = new Map(people.map((person) => [person.id, person]));
  return (
    <div className="flex flex-col gap-2">
      <ReasonTooltip
        reason={people.length === 0 ? 'No organization members are available to review.' : null}
        className="w-full"
      >
        <DropdownMenu>
          <ChoiceTrigger disabled={people.length === 0}>
            {chosen.length === 0 ? 'Request reviewers' : countLabel(chosen.length, 'reviewer')}
          </ChoiceTrigger>
          <DropdownContent align="start" className="max-h-72 overflow-y-auto">
            <DropdownLabel>People in this organization</DropdownLabel>
            {people.map((person) => (
              <DropdownCheckboxItem
                key={person.id}
                checked={chosen.includes(person.id)}
                // The menu stays open, so that several people can be chosen in one go.
                onSelect={(event) => event.preventDefault()}
                onCheckedChange={(on) => onChange(toggled(chosen, person.id, on))}
              >
                <span className="inline-flex items-center gap-2">
                  <Avatar
                    name={displayName(person)}
                    src={person.avatar_url}
                    size={16}
                    aria-hidden
                  />
                  {displayName(person)}
                </span>
              </DropdownCheckboxItem>
            ))}
          </DropdownContent>
        </DropdownMenu>
      </ReasonTooltip>
      {chosen.length > 0 && (
        <div className="flex flex-wrap gap-1.5">
          {chosen.map((id) => {
            const name = byId.has(id) ? displayName(byId.get(id) as User) : id;
            return (
              <RemovableChip
                key={id}
                label={name}
                removeLabel={`Remove ${name} as a reviewer`}
                onRemove={() => onChange(toggled(chosen, id, false))}
              />
            );
          })}
        </div>
      )}
    </div>
  );
}

export function LabelChoice({
  options,
  chosen,
  onChange,
}: {
  options: readonly Label[];
  chosen: readonly string[];
  onChange: (chosen: readonly string[]) => void;
}) {
  const colours = new Map(options.map((label) => [label.name, label.color]));
  return (
    <div className="flex flex-col gap-2">
      <ReasonTooltip
        reason={options.length === 0 ? 'No labels exist in this workspace yet.' : null}
      >
        <DropdownMenu>
          <ChoiceTrigger disabled={options.length === 0}>
            {chosen.length === 0 ? 'Add labels' : countLabel(chosen.length, 'label')}
          </ChoiceTrigger>
          <DropdownContent align="start" className="max-h-72 overflow-y-auto">
            <DropdownLabel>Labels in use</DropdownLabel>
            {options.map((label) => (
              <DropdownCheckboxItem
                key={label.name}
                checked={chosen.includes(label.name)}
                onSelect={(event) => event.preventDefault()}
                onCheckedChange={(on) => onChange(toggled(chosen, label.name, on))}
              >
                <Tag size="xs" color={label.color}>
                  {label.name}
                </Tag>
              </DropdownCheckboxItem>
            ))}
          </DropdownContent>
        </DropdownMenu>
      </ReasonTooltip>
      {chosen.length > 0 && (
        <div className="flex flex-wrap gap-1.5">
          {chosen.map((name) => (
            <RemovableChip
              key={name}
              label={name}
              color={colours.get(name)}
              removeLabel={`Remove the ${name} label`}
              onRemove={() => onChange(toggled(chosen, name, false))}
            />
          ))}
        </div>
      )}
    </div>
  );
}
