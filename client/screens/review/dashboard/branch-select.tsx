import { Label, Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from '../../../kit';

/** A required select of branch names with its label. */
export function BranchSelect({
  id,
  label,
  value,
  names,
  onChange,
  className,
}: {
  id: string;
  label: string;
  value: string;
  names: readonly string[];
  onChange: (name: string) => void;
  className?: string;
}) {
  return (
    <div className={className ?? 'flex min-w-0 flex-col gap-1.5'}>
      <Label htmlFor={id} required>
        {label}
      </Label>
      <Select value={value || undefined} onValueChange={onChange}>
        <SelectTrigger id={id} aria-required>
          <SelectValue placeholder="Pick a branch" />
        </SelectTrigger>
        <SelectContent>
          {names.map((name) => (
            <SelectItem key={name} value={name}>
              {name}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </div>
  );
}
